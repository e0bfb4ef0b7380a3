/*
 * Checks how the bot raises its trees over time: when the first attempt comes, what it costs,
 * where it stops and what pollution it adds. A test builds a battle with a bot side, grows trees
 * for it and calls Start; from then on running the game drives the upgrader. Results are read back
 * from the tree, the wallet and the gauge, while the expected costs come from the card set and so
 * follow the balance data.
 */
#include "opponent/bot_upgrader.h"

#include <gmock/gmock.h>

#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "platform/skeleton.h"
#include "scenes/balance/card_set.h"
#include "support/bot_side.h"

namespace {

int LevelOf(const Ref<GameObject>& tree) {
    return tree->Get<AimAndShoot>()->TowerCurrentLvl;
}

std::string SkinOf(const Ref<GameObject>& tree) {
    return tree->GetInChildren<Skeleton>()->Skin();
}

int CostOf(TreeCode tree, int level) {
    return CardSet::Get().trees.at(tree).towerLvlData.at(level).Cost;
}

// Balance and level are set before the upgrader is initialised, and that call begins the minute
// which the tests count from.
void Start(BotSide& side, BotLvl level, float balance) {
    side.wallet->currentSparthen = balance;
    side.upgrader->botPlayer.botLvl = level;
    side.upgrader->InitializeBotUpgrader();
}

TEST(BotUpgrader, TheFirstAttemptComesJustAfterAMinuteAndRaisesOneLevel) {
    struct Case {
        BotLvl level;
        bool upgrades;
    };
    const Case cases[] = {{BotLvl::stupidBot, true},
                          {BotLvl::youngBuds, true},
                          {BotLvl::leaf, true},
                          {BotLvl::doubleLeaf, false},
                          {BotLvl::mystics, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(NameOf(test.level));
        BotSide side;
        Battle game({.add = [&](BattleScene&) { side = AddBotSide(); }});
        const Ref<GameObject> tree = GrowBotTree(game, side, TreeCode::arrowTree, {0, 0});
        Start(side, test.level, 1000);
        // Together with the poll below, this pins the first attempt between 59.95 and 60.05
        // seconds.
        game.Run(59.95);
        EXPECT_EQ(LevelOf(tree), 0) << "not before a minute";

        EXPECT_EQ(game.RunUntil([&] { return LevelOf(tree) != 0; }, 0.1), test.upgrades);
        // For the two higher levels the case shows only that nothing is raised within that tenth
        // of a second, not that they never upgrade.
        if (!test.upgrades) continue;
        EXPECT_EQ(LevelOf(tree), 1) << "one level, though the wallet pays two";
        EXPECT_EQ(tree->Get<SelectPlace>()->treeCurrentLvl, 1);
        // Levels count from zero and skins from one, so level 1 wears "Lvl2".
        EXPECT_EQ(SkinOf(tree), "Lvl2");
        EXPECT_EQ(side.wallet->currentSparthen, 1000 - CostOf(TreeCode::arrowTree, 1));
        EXPECT_EQ(side.wallet->totalIncomeSparthensForCreeps, 0) << "an upgrade earns no income";
    }
}

TEST(BotUpgrader, ATreeGoesUpToItsTopLevelAndNoFurther) {
    BotSide side;
    Battle game({.add = [&](BattleScene&) { side = AddBotSide(); }});
    const Ref<GameObject> tree = GrowBotTree(game, side, TreeCode::canonTree, {0, 0});
    Start(side, BotLvl::youngBuds, 1000);
    // The limit is a minute for the first attempt plus 35 seconds for each of the two raises, 130
    // seconds in all.
    ASSERT_TRUE(game.RunUntil([&] { return LevelOf(tree) == 2; }, 60 + 2 * 35));
    EXPECT_EQ(SkinOf(tree), "Lvl3");
    const float paid = 1000 - CostOf(TreeCode::canonTree, 1) - CostOf(TreeCode::canonTree, 2);
    EXPECT_EQ(side.wallet->currentSparthen, paid);
    game.Run(80);
    EXPECT_EQ(LevelOf(tree), 2);
    EXPECT_EQ(side.wallet->currentSparthen, paid);
}

TEST(BotUpgrader, AtLeafEveryAttemptPollutesByTheNextLevelAndTheWellNeverRises) {
    BotSide side;
    Battle game({.add = [&](BattleScene&) { side = AddBotSide(); }});
    const Ref<GameObject> well = GrowBotTree(game, side, TreeCode::purifying, {4, 4});
    const Ref<GameObject> tree = GrowBotTree(game, side, TreeCode::canonTree, {0, 0});
    const float nextLevel = CardSet::Get().trees.at(TreeCode::canonTree).towerLvlData.at(1).Pollution;
    Start(side, BotLvl::leaf, 0);
    game.Run(100);
    EXPECT_EQ(LevelOf(tree), 0) << "the wallet is short";
    const float polluted = side.gauge->totalPollution;
    // Zero is a multiple of every amount, so without this line the remainder check below would
    // also pass if nothing had polluted.
    EXPECT_GT(polluted, 0);
    EXPECT_EQ(std::fmod(polluted, nextLevel), 0) << "a short wallet pollutes all the same";

    // The upgrader is not started again here: its attempts are still running and find the money by
    // themselves.
    side.wallet->currentSparthen = 1000;
    ASSERT_TRUE(game.RunUntil([&] { return LevelOf(tree) == 2; }, 60));
    const float top = side.gauge->totalPollution;
    game.Run(60);
    EXPECT_EQ(side.gauge->totalPollution, top) << "neither the top level nor the well pollutes";
    EXPECT_EQ(side.wallet->currentSparthen, 1000 - CostOf(TreeCode::canonTree, 1) - CostOf(TreeCode::canonTree, 2));
    EXPECT_EQ(well->Get<SelectPlace>()->treeCurrentLvl, 0);
    EXPECT_EQ(SkinOf(well), "");
}

TEST(BotUpgrader, EachBattleCountsItsOwnMinuteAndNothingIsUpgradedOutsideOne) {
    BotSide side;
    Battle game({.add = [&](BattleScene&) {
        // A side is added only while there is none, so loading a scene again does not replace the
        // upgrader and wallet under test.
        if (!side.upgrader) side = AddBotSide(true);
    }});
    Ref<GameObject> tree = GrowBotTree(game, side, TreeCode::arrowTree, {0, 0});
    Start(side, BotLvl::youngBuds, 1000);
    game.Run(30);
    side.upgrader->InitializeBotUpgrader();  // wired again: the minute goes on
    // The second call came at 30 seconds. Had it begun a new minute, the raise would come at 90,
    // and this poll gives up at 60.1.
    ASSERT_TRUE(game.RunUntil([&] { return LevelOf(tree) == 1; }, 30.1));

    PlayerInfo::playerInfo->battleEnded = true;
    game.Run(120);
    EXPECT_EQ(LevelOf(tree), 1) << "after the end";
    const float paid = 1000 - CostOf(TreeCode::arrowTree, 1);
    EXPECT_EQ(side.wallet->currentSparthen, paid);

    game.Load("Lobby");
    game.Run(60);
    EXPECT_EQ(side.wallet->currentSparthen, paid) << "in the lobby";

    game.Load(Battle::kSceneName);
    game.Frames(2);
    // Drops the trees listed in the first battle, so that the new tree is the only candidate in
    // the second.
    side.builder->grownDefendingTreeList.clear();
    tree = GrowBotTree(game, side, TreeCode::arrowTree, {0, 0});
    // Longer than a minute, so a countdown left over from the first battle would show itself here.
    game.Run(70);
    EXPECT_EQ(LevelOf(tree), 0) << "in a battle it was not started for";
    side.upgrader->InitializeBotUpgrader();
    game.Run(59.9);
    EXPECT_EQ(LevelOf(tree), 0) << "a new battle waits its own minute";
    EXPECT_TRUE(game.RunUntil([&] { return LevelOf(tree) == 1; }, 0.2));
}

}  // namespace
