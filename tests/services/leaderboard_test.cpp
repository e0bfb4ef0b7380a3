/*
 * Signs a simulated player in and checks what the board panels show against what the database
 * keeps. Results reach a board from parsed JSON, from queued bot results or through the backend;
 * the game then runs so that requests are answered, and ShownRows reads the screen while Board
 * reads the database. Rows are stored under a player's or bot's name, which ties the bot profiles
 * to the backend's configuration. The last test leaves the boards and checks one player's victory
 * and defeat counters.
 */
#include "services/leaderboards/fb_leaderboard.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/backend_config.h"
#include "platform/text_format.h"
#include "profile/account/authentificate.h"
#include "scenes/balance/bot_profiles.h"
#include "services/leaderboards/fb_data.h"
#include "services/leaderboards/rank_data.h"
#include "support/boards.h"
#include "support/sign_in.h"
#include "wire/data_json.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using enum LeaderboardName;

// Starts the read, then runs the game until it is answered. A read that fails or stays open gives
// "unread", which equals no board's JSON, so the comparison fails and names the reason.
std::string Board(Driver& game, LeaderboardName board) {
    const auto read = Database::Read({NameOf(board)});
    if (!game.RunUntil([&] { return read.Done(); }, 10) || read.Failed()) return "unread";
    return ToJson(read.Result());
}

// The shipped configuration, but with computer profiles named "R00" onward.
std::string WithComputers(int count) {
    std::ifstream shipped(InstalledAssets() / backend::BackendConfig::kShippedAsset);
    auto config = nlohmann::json::parse(shipped);
    config["computerNames"] = nlohmann::json::array();
    // The zero keeps the names two digits wide, R09 before R10, so sorting by name and by index
    // agree.
    for (int index = 0; index < count; ++index) config["computerNames"].push_back(Text(index < 10 ? "R0" : "R", index));
    return config.dump();
}

TEST(Leaderboard, ASmallBoardTakesWhatItCanReadAndTheComputersResults) {
    Game game({.profile = VeteranWith(R"({"victoryNumb": 12, "defeatNumb": 2})")});
    ASSERT_EQ(SignIn(game), "Lobby");
    // The fields are name, victories, defeats and, where given, the flag for the half ground.
    // Pebble is queued twice and its results have to be added up; the nameless entry gets no row,
    // yet leaves the list.
    PlayerDATA::playerData->botTrackerList = {
        {"Pebble", 1, 2}, {"Acorn", 3, 0}, {"Twig", 5, 5, true}, {"", 1, 0}, {"Pebble", 1, 0}};
    // Entries are written field by field and by any device: what is not a count is 0 and spoils nothing else.
    BoardPanel(FullGroundLeaderboard).UpdateLeaderboard(ParseJson(R"({
        "<b>Elm</b>": {"victory": 12, "defeat": 1, "country": "FR"},
        "Ash": {"victory": "12", "defeat": 3},
        "Leaf": 7,
        "Pebble": {"victory": 2, "defeat": 1},
        "Tester": {"victory": 1, "defeat": 0},
        "Torn": {"victory": "lots", "defeat": -4, "country": {"x": 1}},
        "Wide": {"victory": 9.5, "defeat": 99999999999}})"));
    game.Run(0.3);
    // Equal victories are ordered by fewer defeats: Elm 1, Tester 2, Ash 3. Tester's 1 and 0 from
    // the JSON give way to the profile's 12 and 2. Pebble adds both queued results to its row: 2 +
    // 1 + 1 victories, 1 + 2 + 0 defeats. The text "12" still counts as 12, while 9.5 and a number
    // too large for a 32-bit int become 0.
    EXPECT_THAT(ShownRows(FullGroundLeaderboard),
                ElementsAre("#1 <b>Elm</b> victory : 12 defeat : 1", "#2 Tester victory : 12 defeat : 2 mine",
                            "#3 Ash victory : 12 defeat : 3", "#4 Pebble victory : 4 defeat : 3",
                            "#5 Acorn victory : 3 defeat : 0", "#6 Leaf victory : 0 defeat : 0",
                            "#7 Torn victory : 0 defeat : 0", "#8 Wide victory : 0 defeat : 0"));
    // The other names came from the parsed JSON alone, so the database holds just the rows that
    // this update wrote.
    EXPECT_EQ(Board(game, FullGroundLeaderboard),
              R"({"Acorn":{"country":"US","defeat":0,"victory":3},"Pebble":{"country":"US","defeat":3,"victory":4},)"
              R"("Tester":{"country":"US","defeat":2,"victory":12}})");
    // The half ground's result waits for its own board.
    EXPECT_THAT(PlayerDATA::playerData->botTrackerList, ElementsAre(Field(&BotPlayTracker::botName, "Twig")));
}

TEST(Leaderboard, AFullBoardShowsItsBestAndLetsGoOfTheRestOnlyForAPlayerWhoBeatsOne) {
    struct Case {
        int victories;
        std::vector<std::string> left;  // on the board afterwards
        int myRank;                     // 0: not shown
    };
    std::vector<std::string> all;
    for (int index = 0; index < 25; ++index) all.push_back(Text(index < 10 ? "R0" : "R", index));
    // R00 to R19 have 30 down to 11 victories. The player's 20 rank twelfth, behind R00 to R09 and
    // R10, which also has 20. That pushes R19 off the screen but not off the board, while R20 to
    // R24 are removed. With no victories the player beats nobody and all 25 stay.
    const std::vector best(all.begin(), all.begin() + 20);
    // The twentieth of the board stays: the backend still counts it among the best, as the player has no row there.
    const Case cases[] = {{20, best, 12}, {0, all, 0}};
    for (const auto& [victories, left, myRank] : cases) {
        const SharedBackend backend(WithComputers(25));
        Game game({.profile = VeteranWith(Text(R"({"victoryNumb": )", victories, "}")), .backend = &backend});
        ASSERT_EQ(SignIn(game), "Lobby");
        for (int index = 0; index < 25; ++index) {
            PlayerDATA::UpdateLeaderboard(NameOf(FullGroundLeaderboard), all[index], 30 - index, 0);
        }
        game.Run(0.3);
        OpenBoards(game);
        const std::vector<std::string> shown = ShownRows(FullGroundLeaderboard);
        ASSERT_EQ(shown.size(), 20u);
        EXPECT_EQ(shown[0], "#1 R00 victory : 30 defeat : 0");
        if (myRank > 0) {
            EXPECT_EQ(shown[myRank - 1], Text("#", myRank, " Tester victory : 20 defeat : 0 mine"));
        }
        std::vector<std::string> names;
        const DataNode board = ParseJson(Board(game, FullGroundLeaderboard));
        for (const auto& [name, row] : board.Children()) names.push_back(name);
        EXPECT_THAT(names, ElementsAreArray(left)) << victories;
        // The height counts all 25 rows and the player, though twenty are shown.
        EXPECT_EQ(BoardPanel(FullGroundLeaderboard).newPanelSizeY, FBleaderboard::kRowHeight * 26);
    }
}

TEST(Leaderboard, AnAbsentBoardStartsWithThePlayersRowAndAFailedReadMayBeTriedAgain) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.NetDown();
    OpenBoards(game);
    EXPECT_TRUE(game.Screen().Shows("Loading…"));
    EXPECT_TRUE(game.UntilText("Tap its tab to try again", 20));
    EXPECT_THAT(ShownRows(FullGroundLeaderboard), ElementsAre());

    game.NetUp();
    game.NetDelay(0.5);
    game.Tap("FullGroundLeaderboardTab");
    // Put aside before the answer, which then finds no panel, it asks again.
    game.Tap("HalfGroundLeaderboardTab");
    ASSERT_TRUE(game.RunUntil([] { return ShownRows(HalfGroundLeaderboard).size() == 1; }, 20));
    game.Tap("FullGroundLeaderboardTab");
    EXPECT_TRUE(game.RunUntil([] { return !ShownRows(FullGroundLeaderboard).empty(); }, 5));
    // The absent board is created with the player's own row, which is shown here without the
    // "mine" mark.
    EXPECT_THAT(ShownRows(FullGroundLeaderboard), ElementsAre("#1 Tester victory : 0 defeat : 0"));
    EXPECT_FALSE(game.Screen().Shows("Tap its tab to try again"));
    EXPECT_EQ(Board(game, FullGroundLeaderboard), R"({"Tester":{"country":"US","defeat":0,"victory":0}})");
    // Asked once, it does not ask again.
    game.Tap("HalfGroundLeaderboardTab");
    game.Tap("FullGroundLeaderboardTab");
    game.Run(0.5);
    EXPECT_EQ(ShownRows(FullGroundLeaderboard).size(), 1u);
}

TEST(Leaderboard, EachTenVictoriesEarnTheNextIcon) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    const FBleaderboard& panel = BoardPanel(FullGroundLeaderboard);
    RankData& row = *Instantiate(panel.prefabRankGO, *panel.populateUnder).Get<RankData>();
    ASSERT_EQ(row.lvlIcon.size(), 4u);
    // The icon is the victories divided by ten, rounded down and held at the last of the four: 29
    // gives 2, 45 gives 3.
    for (const auto& [victories, icon] : {std::pair(0, 0), {9, 0}, {10, 1}, {29, 2}, {30, 3}, {45, 3}}) {
        row.SetPlayerRankDatas("Ash", "", victories, 0, 1);
        EXPECT_TRUE(row.rankImg->sprite == row.lvlIcon[icon]) << victories;
    }
}

// Bot results are stored under the bot's name, so a profile added to either list needs its name in
// the shipped computerNames too.
TEST(Leaderboard, EveryComputerProfileMayHaveItsRows) {
    Game game;
    const auto config = backend::BackendConfig::Load(InstalledAssets() / backend::BackendConfig::kShippedAsset);
    for (const auto* profiles : {&BotProfiles::Get().full, &BotProfiles::Get().half}) {
        for (const BotPlayer& profile : *profiles) EXPECT_TRUE(config.computerNames.contains(profile.botName));
    }
}

TEST(FBData, CountsAPlayersVictoriesAndDefeats) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    const std::string me = Authentificate::authentificate->userUniqueID;
    auto& bench = GameObject::Create("Bench").Add<FBData>();
    bench.dataTxt = bench.gameObject().Add<Label>();
    // Asked before the first count is written, so it has to answer false even though its result is
    // looked at after two defeats are stored.
    const auto before = bench.SaveExist();
    for (int count = 0; count < 2; ++count) {
        bench.IncrementDefeat(me);
        game.Run(0.5);
    }
    EXPECT_FALSE(before.Result());
    EXPECT_EQ(game.Db("defeat").AsInt(), 2);
    EXPECT_EQ(bench.dataTxt->text, "The defeat count is now 2");

    bench.UpdateCloudDB(me, 7);
    // Sent right behind the 7 with no run between them, so the 8 below shows that the increment
    // builds on the value just written.
    bench.IncrementVictory(me);
    const auto after = bench.SaveExist();
    game.Run(0.5);
    EXPECT_TRUE(after.Result());
    bench.RetrieveData(me);
    game.Run(0.5);
    EXPECT_EQ(bench.dataTxt->text, "8");
}

}  // namespace
