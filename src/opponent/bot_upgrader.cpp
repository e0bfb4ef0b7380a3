/*
 * Tries now and then to raise one randomly picked tree by one level, paid from the computer's
 * wallet. `Update` lets a thinking period run, and once the period and the warm-up are both over,
 * `Attempt` uses that one chance. Levels above leaf attempt nothing.
 */
#include "opponent/bot_upgrader.h"

#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "opponent/bot_build.h"
#include "opponent/bot_chat_noir.h"
#include "opponent/bot_pollution.h"
#include "opponent/bot_sparthen.h"
#include "platform/random.h"

namespace {

constexpr float kWarmUpSeconds = 60;
constexpr int kTopLevel = 2;
constexpr int kWellType = static_cast<int>(BotChooseDefendingTree::ListOfDefendingTrees::purifyingWell);

struct ThinkPeriod {
    int min, max;  // whole seconds
};
constexpr ThinkPeriod kThinkPeriods[] = {{20, 49}, {10, 34}, {0, 9}};  // stupidBot, youngBuds, leaf

bool Upgrades(BotLvl level) {
    return level <= BotLvl::leaf;
}

}  // namespace

void BotUpgrader::InitializeBotUpgrader() {
    // Wired again in the same battle, its minute goes on.
    if (battle_.Begin()) {
        timeElapsed = timer = 0;
        canEvolve = stopEvolve = false;
        selectedTree = nullptr;
    }
    startBuild = true;
    evolveThinker = 0;
    if (Upgrades(botPlayer.botLvl)) DrawThinkPeriod();
}

// Needs a level that `Upgrades` accepts, as the table has rows for only three.
void BotUpgrader::DrawThinkPeriod() {
    const ThinkPeriod period = kThinkPeriods[static_cast<int>(botPlayer.botLvl)];
    evolveThinker = static_cast<float>(Random::Int(period.min, period.max));
}

void BotUpgrader::Update() {
    if (!startBuild || !battle_.OnGoing()) return;
    // `ThinkTick` comes before the warm-up test so that its clock runs during the warm-up too. The
    // longest period is 49 seconds, so a chance is already waiting when the minute ends and the
    // first attempt follows at once.
    if (Upgrades(botPlayer.botLvl) && ThinkTick() && timeElapsed > kWarmUpSeconds) Attempt();
    timeElapsed += Time::DeltaTime();
}

bool BotUpgrader::ThinkTick() {
    timer += Time::DeltaTime();
    if (timer > evolveThinker) {
        canEvolve = true;
        timer = 0;
        stopEvolve = false;
    }
    return canEvolve;
}

void BotUpgrader::Attempt() {
    canEvolve = false;
    const bool leaf = botPlayer.botLvl == BotLvl::leaf;
    // Only leaf draws a new period for each attempt; the others keep the one from the wiring.
    if (leaf) DrawThinkPeriod();

    if (!botBuider || botBuider->grownDefendingTreeList.empty()) return;
    const auto& grown = botBuider->grownDefendingTreeList;
    const BotGrownDefendingTree& pick = grown[Random::Int(0, static_cast<int>(grown.size()) - 1)];
    // The chance is spent even when the pick is a well or a tree that is gone.
    if (pick.treeType == kWellType || !pick.botDefendingTree) return;
    selectedTree = pick.botDefendingTree;
    const AimAndShoot* weapon = selectedTree->Get<AimAndShoot>();
    SelectPlace* place = selectedTree->Get<SelectPlace>();
    if (!weapon || !place) return;
    selectedTreeLvl = weapon->TowerCurrentLvl;
    const auto& rows = weapon->towerData->towerLvlData;
    const int next = selectedTreeLvl + 1;
    // Levels count from 0, so a tree at 2 is finished; a card with fewer rows ends sooner.
    if (next > kTopLevel || next >= static_cast<int>(rows.size())) return;
    const TowerLvlData& row = rows[next];

    if (botSparthen->CheckSparthen(row.Cost, 0)) {
        stopEvolve = true;
        place->SetLevel(next);
        botSparthen->SpendSparthen(row.Cost, 0, false);
    }
    if (!leaf) return;
    if (BotPollution* gauge = BotChatNoir::botChatNoir ? BotChatNoir::botChatNoir->botPollution.Get() : nullptr)
        gauge->totalPollution += row.Pollution;
}
