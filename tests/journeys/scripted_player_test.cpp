/*
 * Plays battles with the scripted player and checks its choices: the same seed gives the same
 * trees, the trees it grows answer the wardens that come, and the wardens it sends depend on its
 * money. The tests step the player and take a fresh Board reading after the step, since a reading
 * shows a single moment.
 */
#include <gmock/gmock.h>

#include "support/scripted_player.h"
#include "support/sign_in.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Not;

// Each call builds its own game, so two calls share nothing but their arguments. The seed goes to
// both the game and the player.
std::vector<BoardReading::Tree> TreesAfter(double seconds, std::uint64_t seed) {
    Game game({.profile = ProfileWith("{}"), .seed = seed});
    SignIn(game);
    ScriptedPlayer player(game, seed);
    while (Board(game).time < seconds) player.Step();
    return Board(game).trees;
}

TEST(ScriptedPlayer, PlaysTheSameGameForTheSameSeed) {
    const auto trees = TreesAfter(90, 4);
    // Without this floor, two empty boards would pass the comparison below.
    EXPECT_GE(trees.size(), 15u);
    EXPECT_EQ(TreesAfter(90, 4), trees);
}

// With all the trees and the warden buttons, against plated and stone wardens.
TEST(ScriptedPlayer, GrowsWhatHurtsTheWardensItFacesAndSendsCheapOnesFirst) {
    Battle game({.setup = {.lives = 50}});
    ScriptedPlayer player(game, 1);
    std::vector<std::string> sent;
    std::set<int> seen;
    for (double next = 0; !player.Ended() && Board(game).time < 80;) {
        player.Step();
        const BoardReading board = Board(game);
        if (board.time > next) {
            next += 8;
            ReleaseOpposing(game, WardenCode::steelant);
            ReleaseOpposing(game, WardenCode::spidone);
        }
        for (const BoardReading::Warden& warden : board.wardens) {
            // A warden can stay on the board over many readings. The insertion succeeds only for
            // an id not met before, so each is noted once, in order of appearance.
            if (warden.owner == board.me && seen.insert(warden.id).second) sent.push_back(warden.code);
        }
    }
    const auto trees = Board(game).trees;
    for (const char* tree : {"manaTree", "canonTree", "purifying"}) {
        EXPECT_THAT(trees, Contains(Field(&BoardReading::Tree::code, tree)));
    }
    EXPECT_THAT(trees, Not(Contains(Field(&BoardReading::Tree::code, "saberTree"))));
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(sent.front(), "spikeep");
}

// A maze grown against fabric wardens, then stone ones and money to spare.
TEST(ScriptedPlayer, RebuildsItsMazeAgainstTheWardensItNowFacesAndOnceRichSendsItsToughestAlone) {
    Battle game({.setup = {.lives = 50, .opponentLives = 10000},
                 .trees = {TreeCode::arrowTree, TreeCode::canonTree},
                 .wardens = {WardenCode::spikeep, WardenCode::steelant, WardenCode::spidone}});
    ScriptedPlayer player(game, 1);
    // A null code counts trees of every kind; the null test comes first so that null is never
    // compared.
    const auto own = [&](const char* code) {
        const BoardReading board = Board(game);
        return std::ranges::count_if(board.trees, [&](const BoardReading::Tree& tree) {
            return tree.owner == board.me && (!code || tree.code == code);
        });
    };
    std::set<int> seen;
    std::vector<std::string> sent;
    const auto play = [&](double until, WardenCode coming) {
        // The limit is a time on the battle's clock, not a duration: play(105) after play(45) adds
        // about 60 seconds, and its releases are scheduled from the present time.
        for (double next = Board(game).time; !player.Ended() && Board(game).time < until;) {
            player.Step();
            const BoardReading board = Board(game);
            if (board.time > next) {
                next += 1.5;
                ReleaseOpposing(game, coming);
            }
            for (const BoardReading::Warden& warden : board.wardens) {
                if (warden.owner == board.me && seen.insert(warden.id).second) sent.push_back(warden.code);
            }
        }
    };
    GiveSparthen(game, 300);
    play(45, WardenCode::spikeep);
    const auto maze = own(nullptr);
    ASSERT_GE(maze, 20);
    ASSERT_EQ(own("canonTree"), 0);

    GiveSparthen(game, 20000);
    // Only the list is emptied. The ids in seen stay, so a warden sent in the first phase and
    // still walking is not taken for a new one.
    sent.clear();
    play(105, WardenCode::spidone);
    ASSERT_FALSE(player.Ended());
    EXPECT_GE(own("canonTree"), 10);
    EXPECT_EQ(own(nullptr), maze) << "each tree taken out is grown again";
    ASSERT_FALSE(sent.empty());
    EXPECT_THAT(sent, Each(std::string("spidone")));
}

}  // namespace
