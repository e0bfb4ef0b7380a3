#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "support/battle.h"
#include "support/sign_in.h"

// Two players on one built-in backend, in the lobby, the waiting room and one battle, through the pointer alone.

namespace {

constexpr double kMatchSeconds = 30;
constexpr double kSetUpSeconds = 15;

std::string ScenePlayed(Driver& game) {
    game.engine.MakeCurrent();
    return Scenes::Active().name;
}

// A player past the story levels that open every mode.
GameOptions Player(const SharedBackend& backend, const std::string& name, std::uint64_t seed) {
    return {.name = name,
            .profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true}})"),
            .seed = seed,
            .backend = &backend};
}

void ChooseMode(Driver& game, std::string_view mode) {
    game.Tap("BattleButton");
    ASSERT_TRUE(game.UntilControl(mode, 2));
    game.Tap(mode);
}

class TwoPlayers : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SignIn(ash), "Lobby");
        ASSERT_EQ(SignIn(birch), "Lobby");
    }

    // Both choose the mode, the first a moment before the other, and both reach its battle.
    void Meet(std::string_view mode, const std::string& scene) {
        ChooseMode(ash, mode);
        RunTogether({&ash, &birch}, 1);
        ChooseMode(birch, mode);
        ASSERT_TRUE(RunTogetherUntil(
            {&ash, &birch}, [&] { return ScenePlayed(ash) == scene && ScenePlayed(birch) == scene; }, kMatchSeconds));
    }

    bool BothBoardsAgree() {
        const BoardReading mine = Board(ash), theirs = Board(birch);
        return mine.trees == theirs.trees && mine.bases == theirs.bases && mine.wardens.size() == theirs.wardens.size();
    }

    SharedBackend backend;
    Game ash{Player(backend, "Ash", 1)};
    Game birch{Player(backend, "Birch", 2)};
};

TEST_F(TwoPlayers, MeetInTheWaitingRoomAndSetUpOneBattle) {
    ASSERT_NO_FATAL_FAILURE(Meet("ModeFull", "BattleFull"));
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return !ash.Screen().Shows("VS") && !birch.Screen().Shows("VS"); }, kSetUpSeconds));
    EXPECT_EQ(Board(ash).me, 1);
    EXPECT_EQ(Board(birch).me, 2);
    for (Game* game : {&ash, &birch}) game->Tap("WatchEnnemy");
    RunTogether({&ash, &birch}, 2);
    EXPECT_TRUE(ash.Screen().Shows("Birch")) << "the other player's base bears their name";
    EXPECT_TRUE(birch.Screen().Shows("Ash"));
    for (Game* game : {&ash, &birch}) game->Tap("WatchEnnemy");
    RunTogether({&ash, &birch}, 2);

    ASSERT_TRUE(Build(ash, TreeCode::arrowTree, {4, 10}));
    ASSERT_TRUE(Build(birch, TreeCode::canonTree, {6, 12}));
    RunTogether({&ash, &birch}, 1);
    EXPECT_TRUE(BothBoardsAgree());
}

}  // namespace
