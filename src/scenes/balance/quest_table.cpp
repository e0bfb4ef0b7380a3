/*
 * Reads the quests row by row into a list whose index is the quest's enum value, with the score
 * that completes each and the reward it pays. ReadChest reads the rewards, as it does for the
 * reward chests.
 */
#include "scenes/balance/quest_table.h"

#include "scenes/balance/checked.h"
#include "scenes/balance/reward_lists.h"

namespace {

// Unlocking stores a progress of 1, which must complete them.
bool UnlockedAtOnce(QuestName quest) {
    return quest == QuestName::tutorialComplete || quest == QuestName::firstVictory || quest == QuestName::aNewHope;
}

}  // namespace

QuestTable::QuestTable() {
    const JsonAsset file = JsonAsset::Load("balance/quests.json");
    file.AllowOnly({"quests"});
    const std::vector<JsonAsset> rows = file.At("quests").Items();
    for (const JsonAsset& row : rows) {
        row.AllowOnly({"quest", "scoreToUnlock", "reward"});
        const QuestName quest = Member<QuestName>(row.At("quest"));
        // The rows read so far give the value expected next: the third row must hold the quest of
        // value 2. A repeated or skipped quest fails here too.
        if (static_cast<std::size_t>(quest) != quests.size())
            row.At("quest").Fail("must come in the order of the quests");
        const int score = WholeNumber(row.At("scoreToUnlock"), 1);
        if (UnlockedAtOnce(quest) && score != 1) row.At("scoreToUnlock").Fail("must be 1 for a quest that unlocks");
        std::vector<RewardTypeList> reward = ReadChest(row.At("reward"));
        if (reward.empty()) row.At("reward").Fail("must pay something");
        quests.push_back({quest, score, std::move(reward)});
    }
    // The order is already checked, so what this catches is a list that stops early.
    if (quests.size() != AllMembers<QuestName>().size()) file.At("quests").Fail("must hold every quest once");
}
