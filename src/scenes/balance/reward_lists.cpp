/*
 * Reads the reward chests: one per level for the story series, one for the daily reward, and the
 * numbers that go with them.
 */
#include "scenes/balance/reward_lists.h"

#include "scenes/balance/checked.h"

// An empty chest gives an empty list without an error. QuestTable refuses that for its quests; the
// chests read below may be empty.
std::vector<RewardTypeList> ReadChest(const JsonAsset& chest) {
    std::vector<RewardTypeList> read;
    for (const JsonAsset& entry : chest.Items()) {
        entry.AllowOnly({"currency", "count"});
        read.push_back({Member<RewardTypeList::ItemReward>(entry.At("currency")), WholeNumber(entry.At("count"), 1)});
    }
    return read;
}

RewardLists::RewardLists() {
    const JsonAsset file = JsonAsset::Load("balance/rewards.json");
    file.AllowOnly({"story", "storyHalf", "storySupplement", "dailyDaysToWait", "daily"});
    for (const JsonAsset& chest : file.At("story").Items()) story.push_back(ReadChest(chest));
    // The half-ground series may be left out, and its list then stays empty.
    if (const auto half = file.Find("storyHalf")) {
        for (const JsonAsset& chest : half->Items()) storyHalf.push_back(ReadChest(chest));
    }
    storySupplement = WholeNumber(file.At("storySupplement"), 0);
    dailyDaysToWait = WholeNumber(file.At("dailyDaysToWait"), 1);
    daily = ReadChest(file.At("daily"));
}
