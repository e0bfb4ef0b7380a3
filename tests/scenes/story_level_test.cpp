/*
 * Plays the first story level from sign-in to its end, once with a full maze of starter trees and
 * once with only the tree that the guide asks for. The maze has to win within a set span of time,
 * the lone tree has to lose and leave the player at the same level. Both tests pass the guide's
 * steps through a GuideFollower while the game runs.
 */
#include <gtest/gtest.h>

#include "battle/waves/wave_management.h"
#include "platform/preferences.h"
#include "progression/results/victory.h"
#include "scenes/balance/card_set.h"
#include "support/battle.h"
#include "support/guide.h"
#include "support/sign_in.h"

namespace {

// The limit of each single wait, in seconds, and not of the whole test. It lies above the 300 that
// a won level may take, so a slow win fails on its time and not on the wait.
constexpr double kLongestLevel = 330;

// A new player, in the first story level.
class FirstLevel : public Game {
public:
    // An empty profile has to land in the story and not in the lobby. EXPECT is used because the
    // ASSERT macros return from their function, which a constructor does not allow.
    FirstLevel() : Game({.profile = ProfileWith("{}")}) { EXPECT_EQ(SignIn(*this), "Story"); }

    bool Over() {
        engine.MakeCurrent();
        return Lives() <= 0 || Won();
    }
    bool Won() {
        engine.MakeCurrent();
        // The end panel alone does not tell a victory; the tutorial flag of Victory has to be set
        // too.
        return FindByType<WaveManagement>()->panelEnd->gameObject().ActiveSelf() && FindByType<Victory>()->tutorial;
    }
    int Lives() { return Board(*this).bases[0].lives; }
    int World() {
        engine.MakeCurrent();
        return Preferences::GetInt("world");
    }
};

// Reads the guide and plants the first tree where it asks for one.
GuideFollower Reader(FirstLevel& game) {
    // Ties a guide text to what the player does on it: the first picks the tree up and holds it
    // over column 2, row 16, the second lets go and so plants it. The actions hold game by
    // reference, so it must outlive the follower.
    return GuideFollower(game, {{"guide1Drag_id",
                                 [&] {
                                     HoldTreeOver(game, TreeCode::arrowTree, {2, 16});
                                 }},
                                {"guide1Confirm_id", [&] { game.Release(); }}});
}

TEST(StoryLevel, AMazeOfTheStarterTreesSurvivesTheWaves) {
    FirstLevel game;
    GuideFollower guide = Reader(game);
    for (const auto& [tree, cell] : Maze()) {
        if (tree == TreeCode::arrowTree && cell.column == 2 && cell.row == 16) continue;  // the guide's
        const float cost = CardSet::Get().trees.at(tree).towerLvlData[0].Cost;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                // Following inside the condition keeps the guide moving while the sparthen for the
                // next tree adds up. Building waits until no GuideOk is on the screen.
                guide.Follow();
                return Board(game).sparthen >= cost && !game.Screen().FindControl("GuideOk");
            },
            kLongestLevel));
        ASSERT_TRUE(Build(game, tree, cell)) << NameOf(tree) << " at " << cell.column << ", " << cell.row;
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.Over(); }, kLongestLevel));
    EXPECT_TRUE(game.Won()) << "with " << game.Lives() << " lives";
    EXPECT_EQ(game.World(), 2);
    const float seconds = Board(game).time;
    EXPECT_GT(seconds, 180);
    EXPECT_LT(seconds, 300);
}

TEST(StoryLevel, APlayerWhoPlantsOnlyTheGuidesTreeFalls) {
    FirstLevel game;
    GuideFollower guide = Reader(game);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            guide.Follow();
            return game.Over();
        },
        kLongestLevel));
    // Over is also true after a victory, so the lives tell which end it was.
    EXPECT_EQ(game.Lives(), 0);
    // A further minute must not turn the defeat into a victory or move the world on.
    game.Run(60);
    EXPECT_FALSE(game.Won());
    EXPECT_EQ(game.World(), 0);
    EXPECT_TRUE(game.Screen().FindControl("Retry"));
    EXPECT_FALSE(game.Screen().FindControl("BackToLobby")) << "there is no lobby yet";
    game.Tap("Retry");
    ASSERT_TRUE(game.UntilControl("GuideOk", 3));
    EXPECT_EQ(GuideSays(game), "guide1Hello_id") << "the same level, from its start";
}

}  // namespace
