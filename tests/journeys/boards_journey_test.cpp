#include <gmock/gmock.h>

#include "support/boards.h"
#include "support/scripted_player.h"
#include "support/server_process.h"
#include "support/sign_in.h"

// Two players of one backend, one of whom has just lost to the computer, find each other and the computer on the
// full-ground leaderboard, each with their own row tinted.

namespace {

using testing::ElementsAre;
using enum LeaderboardName;

// A battle against the computer, lost while the player looks on, and back to the lobby.
void LoseToTheComputer(Game& game) {
    game.Tap("BattleButton");
    ASSERT_TRUE(game.UntilControl("ModeFull", 2));
    game.Tap("ModeFull");
    ASSERT_TRUE(game.UntilScene("BattleFull", 40));
    ScriptedPlayer player(game, 3, {.build = false, .send = false});
    while (!player.Ended() && Board(game).time < 600) player.Step();
    ASSERT_TRUE(player.Ended() && !player.Won());
    ASSERT_TRUE(game.UntilControl("BackToLobby", 10));
    game.Tap("BackToLobby");
    ASSERT_TRUE(game.UntilScene("Lobby", 15));
    ASSERT_TRUE(game.UntilControl("CloseResultPanel", 3));
    game.Tap("CloseResultPanel");
}

TEST(BoardsJourney, TwoPlayersOfOneBackendSeeEachOthersRowsAndTheComputers) {
    const SharedBackend backend;
    Game ash({.name = "Ash", .profile = VeteranWith(R"({"victoryNumb": 5, "defeatNumb": 1})"), .backend = &backend});
    ASSERT_EQ(SignIn(ash), "Lobby");
    OpenBoards(ash);
    EXPECT_THAT(ShownRows(FullGroundLeaderboard), ElementsAre("#1 Ash victory : 5 defeat : 1"));

    Game birch({.name = "Birch", .profile = VeteranWith(R"({"victoryNumb": 3})"), .backend = &backend});
    ASSERT_EQ(SignIn(birch), "Lobby");
    ASSERT_NO_FATAL_FAILURE(LoseToTheComputer(birch));
    ASSERT_EQ(PlayerDATA::playerData->botTrackerList.size(), 1u);
    const std::string computer = PlayerDATA::playerData->botTrackerList[0].botName;
    OpenBoards(birch);
    EXPECT_THAT(ShownRows(FullGroundLeaderboard),
                ElementsAre("#1 Ash victory : 5 defeat : 1", "#2 Birch victory : 3 defeat : 1 mine",
                            "#3 " + computer + " victory : 1 defeat : 0"));

    ash.Load("Lobby");
    OpenBoards(ash);
    EXPECT_THAT(ShownRows(FullGroundLeaderboard),
                ElementsAre("#1 Ash victory : 5 defeat : 1 mine", "#2 Birch victory : 3 defeat : 1",
                            "#3 " + computer + " victory : 1 defeat : 0"));
}

// The same on a server process: two accounts, each with a victory or two, find each other's rows; a board is read
// once a lobby, so the first finds the second's at its next.
TEST(BoardsJourney, TwoAccountsOnAServerSeeEachOthersRows) {
    const ServerProcess server;
    const TemporaryFolder ashDevice, birchDevice;
    // A first launch stores the story as won and the victories; the next opens on the lobby.
    const auto enter = [&server](const std::string& name, int victories, const TemporaryFolder& device) {
        const GameOptions options{.dataDir = device.Path(), .name = name, .server = server.Address()};
        {
            Game first(options);
            std::ignore = SignIn(first);
            first.Put("Story", R"({"GrowSeed": true, "lvl1": true, "lvl2": true, "lvl3": true})");
            first.Put("victoryNumb", std::to_string(victories));
        }
        auto game = std::make_unique<Game>(options);
        EXPECT_EQ(SignIn(*game), "Lobby") << name;
        return game;
    };
    const auto rows = [](Game& game, std::size_t count) {
        std::ignore = game.RunUntil(
            [&] {
                game.engine.MakeCurrent();
                return ShownRows(FullGroundLeaderboard).size() == count;
            },
            10);
        game.engine.MakeCurrent();
        return ShownRows(FullGroundLeaderboard);
    };
    const std::unique_ptr<Game> ash = enter("Ash", 1, ashDevice);
    OpenBoards(*ash);
    EXPECT_THAT(rows(*ash, 1), ElementsAre("#1 Ash victory : 1 defeat : 0")) << "the first row of a new board";
    const std::unique_ptr<Game> birch = enter("Birch", 2, birchDevice);
    OpenBoards(*birch);
    EXPECT_THAT(rows(*birch, 2), ElementsAre("#1 Birch victory : 2 defeat : 0 mine", "#2 Ash victory : 1 defeat : 0"));
    ash->Load("Lobby");
    ASSERT_TRUE(ash->UntilScene("Lobby", 10));
    ash->Run(1);
    OpenBoards(*ash);
    EXPECT_THAT(rows(*ash, 2), ElementsAre("#1 Birch victory : 2 defeat : 0", "#2 Ash victory : 1 defeat : 0 mine"));
}

}  // namespace
