/*
 * Exercises the reads and writes that PlayerDATA makes against the player's stored data, the
 * leaderboard round trip and the level shown on the profile panel. Each test signs a veteran
 * player in to the lobby first, then calls PlayerDATA or a panel directly. Requests finish later,
 * so the tests run the game for a moment before they look at a result.
 */
#include "profile/player_data.h"

#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/text_format.h"
#include "profile/account/authentificate.h"
#include "profile/player_loader.h"
#include "services/leaderboards/leaderboard_panel.h"
#include "support/sign_in.h"
#include "wire/data_json.h"

namespace {

using enum PlayerDATA::ValueKind;

// Stands in for the real leaderboard panel. It keeps the last snapshot and counts the other two
// callbacks, so a test can tell an empty board from a filled one.
struct Board : Component, LeaderboardPanel {
    void UpdateLeaderboard(const DataNode& snapshot) override { rows = snapshot; }
    void SetFirstScore() override { ++firstScores; }
    void ReadFailed() override { ++failures; }

    DataNode rows;
    int firstScores = 0;
    int failures = 0;
};

// Paths of up to three parts are written, while t/four/too/deep has four and leaves no trace. A
// bool needs both the boolean kind and the exact text true or false, so "True" and the text kind
// are refused. The text "timestamp" is replaced by the current time.
TEST(PlayerData, WritesOnlyWellFormedPathsAndValues) {
    Game game({.profile = VeteranWith(R"({"t": {"deck": {"a": true, "b": true}, "kept": 1}})")});
    ASSERT_EQ(SignIn(game), "Lobby");
    const std::string me = Authentificate::authentificate->userUniqueID;
    PlayerDATA::UpdateDB(me, "t/three/deep", 3);
    PlayerDATA::UpdateDB(me, "t/four/too/deep", 4);
    PlayerDATA::UpdateDBfloat(me, "t/float", 1.5f);
    PlayerDATA::UpdateDBBool(me, "t/yes", boolean, "true");
    PlayerDATA::UpdateDBBool(me, "t/no", boolean, "false");
    PlayerDATA::UpdateDBBool(me, "t/capital", boolean, "True");
    PlayerDATA::UpdateDBBool(me, "t/text", text, "true");
    PlayerDATA::UpdateDBBool(me, "stamp", text, "timestamp");
    PlayerDATA::RemoveFromData(me, "t/deck");
    // An empty path must remove nothing; the kept entry in the final JSON shows that the profile
    // survived.
    PlayerDATA::RemoveFromData(me, "");
    PlayerDATA::playerData->Store(&PlayerDATA::waterQty, 6);
    game.Run(0.2);
    EXPECT_EQ(ToJson(game.Db("t")), R"({"float":1.5,"kept":1,"no":false,"three":{"deep":3},"yes":true})");
    EXPECT_NEAR(game.Db("stamp").AsLong().value(), Device::UnixMilliseconds(), 500);
    EXPECT_EQ(game.Db("waterQty").AsInt(), 6);
}

TEST(PlayerData, OverlappingReadsEachGiveTheirOwnCounter) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Put("seedQty", "7");
    game.Put("waterQty", "8");
    PlayerDATA& profile = *PlayerDATA::playerData;
    const std::string me = Authentificate::authentificate->userUniqueID;
    // Both reads are started before the game runs, so they are under way together. Were the
    // answers mixed up, seeds would hold 8 or drops 7.
    const auto seeds = profile.RetrieveIntData(me, "seedQty"), drops = profile.RetrieveIntData(me, "waterQty");
    const auto absent = profile.RetrieveIntData(me, "treeQty");
    game.Run(0.2);
    EXPECT_EQ(seeds.Result(), 7);
    EXPECT_EQ(drops.Result(), 8);
    EXPECT_EQ(profile.seedQty, 7);
    EXPECT_TRUE(absent.Failed());
}

// The names contain path separators, markup, quotes and non-Latin letters. Each must be displayed
// literally and must be found again under the same unchanged text in the returned rows.
TEST(PlayerData, AnyNameIsOneRowOfABoardAndShowsAsTyped) {
    constexpr auto kBoard = "FullGroundLeaderboard";
    for (const std::string name : {"a/b.c#$[0]", "<b>Ash</b>", "../users", "'\"\\ 나무 Дуб"}) {
        Game game({.name = name, .profile = VeteranWith()});
        ASSERT_EQ(SignIn(game), "Lobby");
        EXPECT_TRUE(game.Screen().Shows(name)) << name;

        const Board& board = GameObject::Create(kBoard).Add<Board>();
        PlayerDATA::playerData->GetLeaderBoard(kBoard);
        game.Run(0.2);
        // Nobody has a score yet, so the first read ends in SetFirstScore; the second one, after a
        // score is posted, delivers rows.
        EXPECT_EQ(board.firstScores, 1);
        PlayerDATA::UpdateLeaderboard(kBoard, Authentificate::authentificate->UserName, 3, 1);
        PlayerDATA::playerData->GetLeaderBoard(kBoard);
        game.Run(0.2);
        EXPECT_EQ(ToJson(board.rows[name]), R"({"country":"US","defeat":1,"victory":3})");
    }
}

TEST(ProfilePanel, TheLevelAndItsBadgeFollowTheVictories) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    PlayerLoader& panel = *FindAllByType<PlayerLoader>().at(0);
    // Nine victories are still level 1 and the tenth brings level 2. Level 5 has no badge of its
    // own here and keeps the one of level 4.
    const std::tuple<int, int, Sprite> cases[] = {
        {9, 1, panel.lvl1Sprite}, {10, 2, panel.lvl2Sprite}, {39, 4, panel.lvl4Sprite}, {400, 5, panel.lvl4Sprite}};
    for (const auto& [victories, level, badge] : cases) {
        PlayerDATA::playerData->victoryNumb = victories;
        panel.LoadDataPlayer();
        EXPECT_EQ(PlayerDATA::playerData->playerLvl, level);
        EXPECT_EQ(panel.playerLvlTxt->text, Text(level));
        EXPECT_TRUE(panel.playerIcon->sprite == badge) << victories;
    }
}

}  // namespace
