/*
 * Checks the two guides that meet a new player in the lobby: the one that leads to growing the
 * saber tree and the one that invites to the story. A test makes up a profile, signs in with it
 * and then judges the lobby by its hints and by which controls can be pressed. Progress is read
 * from two places, the database entry that marks the guide as done and the unlocked quests.
 */
#include <gtest/gtest.h>

#include "profile/player_data.h"
#include "services/game_services.h"
#include "support/sign_in.h"

namespace {

constexpr auto kFirstHint = "Your first seed is ready! Open the nest.";
constexpr auto kLastHint = "It grows while you battle. Well done!";

// A player who has won those story levels and has not been through the guide, in the lobby.
std::string Newcomer(const std::string& levels, int souls, const std::string& saber = "{}") {
    return ProfileWith(Text(R"({"soulQty": )", souls, R"(, "Story": {)", levels,
                            R"(}, "defendingTree": {"saberTree": )", saber, "}}"));
}
constexpr auto kTutorialWon = R"("lvl1": true, "lvl2": true, "lvl3": true)";

// Where the sign-in leads depends on the profile, so its result is ignored and the lobby is loaded
// if another scene came up. A failed assertion leaves only this helper; the calling test goes on.
void EnterTheLobby(Game& game) {
    std::ignore = SignIn(game);
    if (game.Screen().scene != "Lobby") game.Load("Lobby");
    ASSERT_TRUE(game.UntilScene("Lobby", 5));
    game.Frames(2);
}

bool Pressable(Game& game, std::string_view control) {
    return game.Screen().FindControl(control) != nullptr;
}

bool Quest(Game& game, QuestName quest) {
    game.engine.MakeCurrent();
    return GameServices::gameServices->Quest(quest).unlock;
}

bool GuideDone(Game& game) {
    // An entry that does not exist counts as not done.
    return game.Db("Story/GrowSeed").AsBool().value_or(false);
}

// The guide holds the lobby only while it can be finished, and never once it is done.
TEST(FirstSeedGuide, LocksTheLobbyOnlyWhileItRunsAndCanBeFinished) {
    struct Case {
        const char* name;
        std::string profile;
        bool runs;
    };
    // Souls decide two of the cases: 651 pay for the growth and 399 do not. In the last case the
    // tree is already growing, so there is nothing left for the guide to ask for.
    const Case cases[] = {
        {"done before", VeteranWith(), false},
        {"the tutorial not over yet", Newcomer(R"("lvl1": true)", 651), false},
        {"the tutorial won", Newcomer(kTutorialWon, 651), true},
        {"too few souls for the growth", Newcomer(kTutorialWon, 399), false},
        {"the saber tree growing", Newcomer(kTutorialWon, 251, R"({"lvl": 0, "timeStamp": 4000000000000})"), false},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.name);
        Game game({.profile = with.profile});
        EnterTheLobby(game);
        EXPECT_EQ(game.Screen().Shows(kFirstHint), with.runs);
        for (const char* other : {"BattleButton", "OpenStory", "OpenOptions"})
            EXPECT_EQ(Pressable(game, other), !with.runs) << other;
        // The nest is the guide's own first step, so it stays open in either state.
        EXPECT_TRUE(Pressable(game, "OpenNest"));
    }
}

TEST(FirstSeedGuide, ASaberTreeAlreadyGrownEndsTheGuideAsTheLobbyStarts) {
    Game game({.profile = Newcomer(kTutorialWon, 651, R"({"lvl": 1, "timeStamp": 0, "unlocked": true})")});
    EnterTheLobby(game);
    EXPECT_TRUE(GuideDone(game));
    EXPECT_TRUE(Pressable(game, "BattleButton"));
    EXPECT_TRUE(Quest(game, QuestName::tutorialComplete));
    // This quest comes with growing the tree under the guide, as the next test shows; a tree that
    // was grown beforehand brings only tutorialComplete.
    EXPECT_FALSE(Quest(game, QuestName::aNewHope));
}

// Each step's hint replaces the one before; the last stays once the lobby opens again.
TEST(FirstSeedGuide, WalksToTheSaberTreesGrowthAndOpensTheLobby) {
    Game game({.profile = Newcomer(kTutorialWon, 651)});
    EnterTheLobby(game);
    const std::pair<const char*, const char*> steps[] = {
        {"OpenNest", "Tap the saber tree."}, {"saberTree", "Grow it with your souls."}, {"ButtonUpgrade", kLastHint}};
    const char* before = kFirstHint;
    for (const auto& [control, hint] : steps) {
        SCOPED_TRACE(control);
        // Checked before each tap, so the guide may be marked as done only by the last one, the
        // upgrade itself.
        EXPECT_FALSE(GuideDone(game));
        game.Tap(control);
        ASSERT_TRUE(game.UntilText(hint, 1));
        EXPECT_FALSE(game.Screen().Shows(before));
        before = hint;
    }
    // The hint can appear before the result is stored; two frames let the growth be written.
    game.Frames(2);
    EXPECT_TRUE(GuideDone(game));
    EXPECT_TRUE(game.Screen().Shows(kLastHint));
    EXPECT_TRUE(Quest(game, QuestName::aNewHope));
    game.Tap("CloseTreePanel");
    game.Tap("CloseNest");
    EXPECT_TRUE(Pressable(game, "BattleButton"));
}

// Souls spent on another card leave the player free to earn more; the guide starts again at the next visit.
TEST(FirstSeedGuide, SoulsSpentElsewhereOpenTheLobbyWithoutEndingTheGuide) {
    Game game({.profile = Newcomer(kTutorialWon, 651)});
    EnterTheLobby(game);
    game.Tap("OpenNest");
    ASSERT_TRUE(game.UntilControl("arrowTree", 1));
    game.Tap("arrowTree");
    ASSERT_TRUE(game.UntilControl("ButtonUpgrade", 1));
    // Pays for the arrow tree out of the 651 souls. What remains no longer covers the saber tree,
    // so the guide lets go as it does for a player with too few souls, and its entry stays unset.
    game.Tap("ButtonUpgrade");
    game.Frames(2);
    game.Tap("CloseTreePanel");
    game.Tap("CloseNest");
    EXPECT_TRUE(Pressable(game, "BattleButton"));
    EXPECT_FALSE(game.Screen().Shows(kFirstHint));
    EXPECT_FALSE(GuideDone(game));
}

TEST(LobbyTutorial, InvitesAPlayerWhoHasNotWonTheFirstLevelToTheStory) {
    for (const bool firstWon : {false, true}) {
        SCOPED_TRACE(firstWon);
        Game game({.profile = ProfileWith(firstWon ? R"({"Story": {"lvl1": true}})" : "{}")});
        EnterTheLobby(game);
        EXPECT_EQ(Pressable(game, "PlayTutorial"), !firstWon);
        // With the first level won there is no invitation left to look at or to tap.
        if (firstWon) continue;
        EXPECT_TRUE(game.Screen().Shows("0/3"));
        EXPECT_TRUE(game.Screen().Shows("Step 1"));
        game.Tap("PlayTutorial");
        EXPECT_TRUE(game.UntilScene("Story", 5));
    }
}

}  // namespace
