/*
 * Checks how the controller picks a profile and hands it to the builder and the planner, and how
 * story levels bring a controller in and take it away. The first two tests add a lasting side to a
 * battle and call the controller directly. The other two sign in to a whole game and move through
 * its scenes, so there the controllers come from the scenes themselves.
 */
#include <gmock/gmock.h>

#include "frontend/intro/panel_initializing.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "opponent/bot_build.h"
#include "opponent/bot_spawn.h"
#include "progression/results/victory.h"
#include "support/battle.h"
#include "support/bot_side.h"
#include "support/guide.h"
#include "support/sign_in.h"

namespace {

// Only name and level matter to these tests; the other fields keep their defaults.
BotPlayer Profile(std::string name, BotLvl level) {
    return {.botName = std::move(name), .botLvl = level};
}

std::vector<std::string> NamesOf(const std::vector<BotPlayer>& profiles) {
    std::vector<std::string> names;
    for (const BotPlayer& profile : profiles) names.push_back(profile.botName);
    return names;
}

// A player who has won the first story level: the next is the battle against the computer.
GameOptions AfterTheWaves() {
    return {.profile = ProfileWith(R"({"Story": {"GrowSeed": false, "lvl1": true}})")};
}

}  // namespace

// A profile met earlier in the run gives way to the first one of its level not met yet, or else to the first of its
// level; the name shown is always that of the profile that plays.
TEST(BotController, AMetProfileGivesWayToAFreshOneOfItsLevel) {
    // The draw is an index into the list of four profiles, counted from 0, so 1 is B and 3 is D.
    struct Case {
        int drawn;
        std::vector<std::string> met;
        std::string plays;
    };
    // B plays if not met. Once B is met, A is the first fresh one of its level; with both met, A
    // plays again as the first of the level. Drawing D while only C is met changes nothing, and
    // drawing C when it is met gives D.
    const Case cases[] = {
        {1, {}, "B"}, {1, {"B"}, "A"}, {1, {"A", "B"}, "A"}, {3, {"C"}, "D"}, {2, {"A", "B", "C"}, "D"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.drawn);
        Battle game({.add = [](BattleScene&) { AddBotSide(true); }});
        BotChatNoir& bot = *BotChatNoir::botChatNoir;
        bot.botBehaviour = {Profile("A", BotLvl::stupidBot), Profile("B", BotLvl::stupidBot),
                            Profile("C", BotLvl::youngBuds), Profile("D", BotLvl::youngBuds)};
        // All met profiles are entered with the lowest level, even C, which is listed with
        // another. The last case therefore holds only if a met profile is recognised by its name.
        for (const std::string& name : test.met) bot.botWhoPlayed.push_back(Profile(name, BotLvl::stupidBot));
        // Sets the draw by hand, so chance plays no part. The check must also correct this index,
        // since it is compared with the profile that plays.
        bot.botNumb = test.drawn;
        bot.CheckTheBot();
        EXPECT_EQ(bot.botPlayer.botName, test.plays);
        EXPECT_EQ(bot.botBehaviour.at(bot.botNumb).botName, test.plays);
        EXPECT_THAT(NamesOf(bot.botWhoPlayed), testing::Contains(test.plays));
    }
}

TEST(BotController, TheHalfGroundHandsOutItsOwnProfilesAndTheDefenceSendsNoWardens) {
    Battle game({.add = [](BattleScene&) { AddBotSide(true); }});
    BotChatNoir& bot = *BotChatNoir::botChatNoir;
    bot.botBehaviour = {Profile("Full", BotLvl::leaf)};
    bot.botBehaviourHalf = {Profile("Half", BotLvl::youngBuds)};
    bot.StartInit(GroundType::half);
    EXPECT_EQ(bot.botBuild->botPlayer.botName, "Half");
    EXPECT_EQ(bot.botSpawn->botPlayer.botName, "Half");

    // Emptied first, so that the name left from the half ground cannot pass for a new one. It must
    // still be empty after the defence ground has been started, while the builder gets its profile
    // from the full list.
    bot.botSpawn->botPlayer = {};
    bot.StartInit(GroundType::fullDef);
    EXPECT_EQ(bot.botBuild->botPlayer.botName, "Full");
    EXPECT_EQ(bot.botSpawn->botPlayer.botName, "");
}

TEST(BotController, AStoryBattleAgainstTheComputerIsPresentedAndPlayedAndTheLobbysComesBack) {
    Game game(AfterTheWaves());
    ASSERT_EQ(SignIn(game), "Story");
    game.Load("Lobby");
    game.Frames(2);
    game.engine.MakeCurrent();
    ASSERT_TRUE(BotChatNoir::botChatNoir) << "the lobby has a controller of its own";
    // Marks this very controller, so that the end of the test can tell it from a newly made one.
    BotChatNoir::botChatNoir->gameObject().SetName("Lobby's");
    game.Load("Story");
    game.Frames(2);
    EXPECT_TRUE(game.UntilText("Pebble", 1)) << "the intro panel presents the computer";
    EXPECT_TRUE(game.UntilText("VS", 1));

    game.engine.MakeCurrent();
    ASSERT_TRUE(BotChatNoir::botChatNoir->aIsolo) << "the story's own controller plays";
    // Keeps hold of the story's planner, whose pools are counted after the guide is done.
    const Ref<BotSpawn> planner = BotChatNoir::botChatNoir->botSpawn;
    ASSERT_TRUE(game.RunUntil([] { return !FindByName("PanelInitializing"); }, 5)) << "the curtain lifts";
    // Here running out of time is the expected result: thirty seconds without a tree.
    EXPECT_FALSE(game.RunUntil([&] { return !Board(game).trees.empty(); }, 30))
        << "the computer waits while the guide teaches";
    SkipTheGuide(game);
    // A second wiring that added pools would show more than three.
    EXPECT_EQ(planner->spawnPools.size(), 3) << "wired once, with one set of pools";
    EXPECT_TRUE(game.RunUntil([&] { return !Board(game).trees.empty(); }, 30)) << "the computer builds";
    EXPECT_TRUE(game.RunUntil([&] { return Board(game).bases[0].lives <= 0; }, 240))
        << "and beats a player who does nothing";

    game.Load("Lobby");
    game.Frames(2);
    game.engine.MakeCurrent();
    ASSERT_TRUE(BotChatNoir::botChatNoir);
    EXPECT_EQ(BotChatNoir::botChatNoir->gameObject().Name(), "Lobby's");
}

// Each won level leads to the next, and the last of a new player's three to the lobby.
TEST(BotController, TheStoryGoesFromTheWavesToTheComputerAndOnToTheLobby) {
    // The first level is not marked as won, so the story opens with the waves and not with the
    // computer.
    Game game({.profile = ProfileWith(R"({"Story": {"GrowSeed": false}})")});
    ASSERT_EQ(SignIn(game), "Story");
    // An empty rival stands for the level of waves, where no computer plays.
    for (const auto& [level, rival] : {std::pair{1, ""}, {2, "Pebble"}, {3, "Sprout"}}) {
        SCOPED_TRACE(level);
        game.engine.MakeCurrent();
        EXPECT_EQ(FindByType<TutorialManager>()->currentLvl, level - 1);
        // On the first level both parts must be false, so not even an idle controller may exist.
        // The right side is true when the name has a first character.
        EXPECT_EQ(BotChatNoir::Playing() || FindByType<BotChatNoir>(), *rival != 0);
        if (*rival) {
            EXPECT_TRUE(game.UntilText(rival, 1));
        }
        game.Run(4);
        game.engine.MakeCurrent();
        // Ends the level without a fight, which keeps three levels in one test short.
        FindByType<Victory>()->ShowVictory(true);  // as the end of the level does
        ASSERT_TRUE(game.UntilControl("Continue", 6));
        TakeTheChest(game);  // the level's chest leads on
    }
    EXPECT_TRUE(game.UntilScene("Lobby", 2));
    // A missing record counts as not won.
    EXPECT_TRUE(game.Db("Story/lvl3").AsBool().value_or(false));
}
