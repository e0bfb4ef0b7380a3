/*
 * Plays the guided first levels through the controls a player would use: one test follows the
 * guide and goes on to win the whole story, another spends the money wrongly and quits, and the
 * last skips steps. The guide's message ids drive the tests: a table pairs an id with the move
 * that answers it, or a test waits for an id before it acts. The order matters throughout, since a
 * level's chest must be taken before the next level presents itself.
 */
#include <gtest/gtest.h>

#include "platform/text_format.h"
#include "profile/player_data.h"
#include "progression/results/victory.h"
#include "scenes/balance/card_set.h"
#include "support/guide.h"
#include "support/scripted_player.h"
#include "support/service_records.h"
#include "support/sign_in.h"
#include "support/story_play.h"

// A first launch, from an empty data folder, through the three levels of the tutorial, by the pointer alone and by
// doing what the guide says, on to the first seed and every level of both series.

namespace {

constexpr double kLongestLevel = 420;
constexpr double kStep = 0.25;
constexpr std::uint64_t kPlayerSeed = 3;

// The control is looked for first, so the Victory object is touched only once the victory screen
// offers to continue. FindByType names no game, hence the engine made current before it.
bool Won(Driver& game) {
    game.engine.MakeCurrent();
    return game.Screen().FindControl("Continue") && FindByType<Victory>()->tutorial;
}

float Sparthen(Driver& game) {
    return Board(game).sparthen;
}

// Gives the income up to 60 seconds to reach the amount. A failed ASSERT leaves only this
// function, so the caller's next line still runs, in a test already marked as failed.
void WaitForSparthen(Driver& game, float amount) {
    ASSERT_TRUE(game.RunUntil([&] { return Sparthen(game) >= amount; }, 60)) << "for " << amount << " sparthen";
}

// The price of planting, at index 0; index 1 holds the price of the first upgrade, which the
// second level's lesson waits for.
float Cost(TreeCode tree) {
    return CardSet::Get().trees.at(tree).towerLvlData[0].Cost;
}

// The waves: the first arrow tree as the guide shows it, then the rest of the maze as the sparthen comes.
void PlayTheWaves(Game& game) {
    // The second step of the maze is the tree that the guide has the player drag into place. It is
    // copied, then taken out of the plan, so that the loop below does not build on that cell
    // again.
    std::vector<MazeStep> plan = Maze();
    const MazeStep first = plan[1];
    plan.erase(plan.begin() + 1);
    GuideFollower guide(game, {{"guide1Drag_id", [&] { HoldTreeOver(game, first.tree, first.cell); }},
                               {"guide1Confirm_id", [&] { game.Release(); }}});
    bool planted = false;
    while (!Won(game) && Board(game).time < kLongestLevel) {
        const std::string says = guide.Follow();
        // Stays true once the guide has reached the maze message, whatever it says later. Until
        // then nothing else is bought, so the money for the guide's own tree is not spent
        // elsewhere.
        planted = planted || says == "guide1Maze_id";
        const bool reading = game.Screen().FindControl("GuideOk") != nullptr;
        // At most one tree is built in each quarter of a second, strictly in the plan's order: a
        // dear tree at the front holds back cheaper ones behind it. Nothing is built while a
        // message waits to be read, and the test for an empty plan guards front().
        if (planted && !reading && !plan.empty() && Sparthen(game) >= Cost(plan.front().tree)) {
            Build(game, plan.front().tree, plan.front().cell);
            plan.erase(plan.begin());
        }
        // Ends the test as soon as the base falls, instead of playing on to the time limit.
        ASSERT_GT(Board(game).bases[0].lives, 0) << "the base fell";
        game.Run(kStep);
    }
    // The loop also ends when the time runs out, and this tells the two endings apart.
    ASSERT_TRUE(Won(game));
}

TEST(TutorialJourney, ANewPlayerSignsInWinsTheTutorialByDoingWhatTheGuideSaysGrowsTheFirstSeedAndWinsEveryLevel) {
    // Declared before the game, so it is destroyed after it and can be read for what the game
    // stored.
    const SharedBackend backend;
    Game game({.backend = &backend});
    ASSERT_EQ(SignIn(game), "Story");

    PlayTheWaves(game);
    TakeTheChest(game);
    ASSERT_TRUE(game.UntilText("Pebble", 5)) << "level 2 presents its rival";

    const Cell tree{4, 12};
    const Cell little{8, 4};
    // Planting takes two moves, holding the tree over its cell and letting go when the guide asks
    // to confirm. Both plantings share guide1Confirm_id, so one entry serves them. The cells are
    // shared as well: the tree planted first is the one opened and upgraded, and the small one is
    // the one removed.
    PlayTheLessonsThenWin(game,
                          {{"guide2Plant_id", [&] { HoldTreeOver(game, TreeCode::arrowTree, tree); }},
                           {"guide2Small_id", [&] { HoldTreeOver(game, TreeCode::purifying, little); }},
                           {"guide1Confirm_id", [&] { game.Release(); }},
                           {"guide2Select_id", [&] { OpenTreePanel(game, tree); }},
                           {"guide2Upgrade_id",
                            [&] {
                                // The upgrade is tapped only once its price, at index 1, has come
                                // in.
                                WaitForSparthen(game,
                                                CardSet::Get().trees.at(TreeCode::arrowTree).towerLvlData[1].Cost);
                                game.Tap("UpgradeTower");
                            }},
                           {"guide2Remove_id", [&] { Remove(game, little); }},
                           {"guide2Barracks_id", [&] { game.Tap("BarrackButton"); }},
                           {"guide2Send_id", [&] { Send(game, WardenCode::spikeep, 1); }}},
                          "guide2Win_id", kPlayerSeed);
    TakeTheChest(game);
    ASSERT_TRUE(game.UntilText("Sprout", 5)) << "level 3 presents its rival";

    // The same button opens the view of the rival and leads back from it, so it answers two
    // messages in turn.
    PlayTheLessonsThenWin(game,
                          {{"guide3Barracks_id", [&] { game.Tap("BarrackButton"); }},
                           {"guide3Hold_id", [&] { Send(game, WardenCode::spikeep, 3); }},
                           {"guide3Eye_id", [&] { game.Tap("WatchEnnemy"); }},
                           {"guide3Back_id", [&] { game.Tap("WatchEnnemy"); }}},
                          "guide3Win_id", kPlayerSeed);
    TakeTheChest(game);
    ASSERT_TRUE(game.UntilScene("Lobby", 5));
    game.engine.MakeCurrent();
    // Levels count from 1 but the array from 0, so at(0) is level 1.
    const std::vector<bool>& won = PlayerDATA::playerData->lvlArray;
    EXPECT_TRUE(won.at(0) && won.at(1) && won.at(2));
    EXPECT_TRUE(game.Db("Story/lvl3").AsBool().value_or(false));

    // The three chests paid for the first seed, which the lobby's guide leads to.
    for (const char* control : {"OpenNest", "saberTree", "ButtonUpgrade"}) {
        ASSERT_TRUE(game.UntilControl(control, 3)) << control;
        game.Tap(control);
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.Db("Story/GrowSeed").AsBool().value_or(false); }, 2));
    game.Tap("CloseTreePanel");
    game.Tap("CloseNest");
    ASSERT_TRUE(game.UntilControl("BattleButton", 2)) << "the lobby is free";

    // What the way through told the services.
    const StoredEvents events(backend);
    // These counts are exact and cover the tutorial alone, so they must be read before the later
    // levels are played.
    const std::pair<const char*, int> counted[] = {{"PlayerFirstOpen", 1},
                                                   {"Story_LevelStart", 3},
                                                   {"Story_LevelEnd", 4},
                                                   {"tutorial_complete", 1},
                                                   {"Victory", 0}};
    for (const auto& [name, count] : counted) EXPECT_EQ(events.Named(name), count) << name;
    EXPECT_GT(events.Named("TutoStep"), 0);
    EXPECT_TRUE(Unlocked(game, PlatformAchievement::tutorialCompleteAchievementId));
    for (const char* quest : {"tutorialComplete", "aNewHope"})
        EXPECT_EQ(game.Db(Text("achievement/", quest, "/currentScore")).AsInt(), 1) << quest;
    EXPECT_EQ(game.Db("achievement/firstVictory/currentScore").AsInt(), 0) << "a story victory is no battle's";

    // Then the rest of the story, from the map: the full ground's levels, then the half ground's.
    for (int level = 4; level <= PlayerDATA::kStoryLevels; ++level) {
        SCOPED_TRACE(Text("level ", level));
        std::ignore = PlayFromTheMap(game, level, kPlayerSeed);
        EXPECT_TRUE(game.Db(Text("Story/lvl", level)).AsBool().value_or(false));
    }
    for (int level = 1; level <= PlayerDATA::kHalfStoryLevels; ++level) {
        SCOPED_TRACE(Text("half level ", level));
        PlayHalfFromTheMap(game, level, kPlayerSeed);
        EXPECT_TRUE(game.Db(Text("Story/lvl", level, "Half")).AsBool().value_or(false));
    }
    game.engine.MakeCurrent();
    // The loops above read the stored profile; these two lines check the flags held in memory.
    EXPECT_TRUE(std::ranges::all_of(PlayerDATA::playerData->lvlArray, std::identity{}));
    EXPECT_TRUE(std::ranges::all_of(PlayerDATA::playerData->lvlHalfArray, std::identity{}));
}

}  // namespace

namespace {

// Money spent on the wrong trees, a level left half played, and a guide skipped at every step.
TEST(TutorialJourney, NoWrongTapSpentMoneyOrQuitLeavesTheGuideStuck) {
    // The folder is declared outside the inner block because both games use it. The end of that
    // block destroys the first game in the middle of its level, which stands for quitting, and the
    // second game then starts from what was left in the folder.
    const TemporaryFolder device;
    {
        Game game({.dataDir = device.Path()});
        ASSERT_EQ(SignIn(game), "Story");
        ASSERT_TRUE(game.UntilControl("GuideOk", 2));
        game.Tap("GuideOk");
        const MazeStep wrong[] = {
            {TreeCode::canonTree, {0, 8}}, {TreeCode::purifying, {4, 8}}, {TreeCode::purifying, {8, 8}}};
        for (const auto& [tree, cell] : wrong) ASSERT_TRUE(Build(game, tree, cell));
        ASSERT_LT(Sparthen(game), Cost(TreeCode::arrowTree)) << "nothing left for the tree the guide asks for";
        // The guide keeps asking for its tree although the money is gone, and the income alone
        // must bring the player back to the price.
        EXPECT_EQ(GuideSays(game), "guide1Drag_id");
        WaitForSparthen(game, Cost(TreeCode::arrowTree));
        HoldTreeOver(game, TreeCode::arrowTree, {2, 16});
        game.Release();
        ASSERT_TRUE(game.RunUntil([&] { return GuideSays(game) == "guide1Maze_id"; }, 1));
    }
    Game game({.dataDir = device.Path()});
    ASSERT_EQ(SignIn(game), "Story") << "the level begins again";
    ASSERT_TRUE(game.UntilControl("GuideOk", 2));
    EXPECT_EQ(GuideSays(game), "guide1Hello_id");
    // Trees of the level left half played are not carried into the new start.
    EXPECT_TRUE(Board(game).trees.empty());
    SkipTheGuide(game);
    EXPECT_EQ(GuideSays(game), "") << "the guide leaves the screen";
    EXPECT_TRUE(game.RunUntil([&] { return game.Screen().Shows("Wave number 1"); }, 40))
        << "the waves come all the same";
    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {2, 16}));
    OpenTreePanel(game, {2, 16});
    EXPECT_TRUE(game.Screen().FindControl("UpgradeTower")) << "the trees open as they would have";
}

}  // namespace

namespace {

// A step skipped leaves nothing waiting behind it: neither a wait that would take a later step's confirmation, nor the
// remove button that an upgrade lesson greys.
TEST(TutorialJourney, SkippedStepsLeaveNoWaitThatTakesALaterStepsMove) {
    // With the first level already won, the story opens on the second, whose guide is tested here.
    Game game({.profile = ProfileWith(R"({"Story": {"GrowSeed": false, "lvl1": true}})")});
    ASSERT_EQ(SignIn(game), "Story");
    ASSERT_TRUE(game.UntilControl("GuideOk", 10));
    // The ids stand in the order the guide shows them. Each must be on screen before the tap, so
    // that the tap skips that step and no other.
    for (const char* skipped : {"guide2Hello_id", "guide2Plant_id", "guide1Confirm_id", "guide2Open_id",
                                "guide2Select_id", "guide2Upgrade_id"}) {
        ASSERT_TRUE(game.RunUntil([&] { return GuideSays(game) == skipped; }, 2)) << skipped;
        game.Tap("SkipStep");
        game.Frames(2);
    }
    const Cell little{8, 4};
    ASSERT_EQ(GuideSays(game), "guide2Small_id");
    HoldTreeOver(game, TreeCode::purifying, little);
    // This id was skipped once above and now comes back for the small tree. The guide must move on
    // to the removal after the release, which shows that the release was credited to this step.
    ASSERT_TRUE(game.RunUntil([&] { return GuideSays(game) == "guide1Confirm_id"; }, 2));
    game.Release();
    ASSERT_TRUE(game.RunUntil([&] { return GuideSays(game) == "guide2Remove_id"; }, 2))
        << "the confirmation ends this step";
    Remove(game, little);
    EXPECT_TRUE(game.RunUntil([&] { return GuideSays(game) == "guide2Armour_id"; }, 2)) << "and the removal the next";
    // The test for an empty list comes first because front() needs an element. Trees of another
    // owner may remain.
    EXPECT_TRUE(Board(game).trees.empty() || Board(game).trees.front().owner != 1);
}

}  // namespace
