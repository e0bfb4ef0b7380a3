#include <gmock/gmock.h>

#include "support/scripted_player.h"
#include "support/sign_in.h"

namespace {

using testing::Contains;
using testing::Field;
using testing::Not;

std::vector<BoardReading::Tree> TreesAfter(double seconds, std::uint64_t seed) {
    Game game({.profile = ProfileWith("{}"), .seed = seed});
    SignIn(game);
    ScriptedPlayer player(game, seed);
    while (Board(game).time < seconds) player.Step();
    return Board(game).trees;
}

TEST(ScriptedPlayer, PlaysTheSameGameForTheSameSeed) {
    const auto trees = TreesAfter(90, 4);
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

}  // namespace
