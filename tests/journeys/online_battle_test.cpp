/*
 * Runs two games side by side on one shared backend and checks what both sides see and keep when
 * they meet, fight, give up, win or lose the link. The fixture signs both in, Meet or StartBattle
 * takes them into a battle, and RunTogether moves both on, since one may be waiting for the
 * other's messages. Globals such as PlayerInfo::playerInfo and PlayerDATA::playerData are those of
 * the game made current last, so MakeCurrent has to come before they are read.
 */
#include <gmock/gmock.h>

#include "multiplayer/waiting/waiting_room.h"
#include "multiplayer/watchdog/net_room.h"
#include "opponent/bot_chat_noir.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "services/game_services.h"
#include "support/battle.h"
#include "support/service_records.h"
#include "support/sign_in.h"

// Two players on one built-in backend, in the lobby, the waiting room and one battle, through the pointer alone.

namespace {

// Bounds the meeting of two players and also the longer way into a battle, where nobody comes and
// the computer steps in.
constexpr double kMatchSeconds = 30;
constexpr double kSetUpSeconds = 15;

// Leaves the game it was asked about current. A condition that asks Ash and then Birch ends with
// Birch current, so code after it has to choose again.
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

// A failed ASSERT returns from this function alone; the test that called it goes on to its next
// step.
void ChooseMode(Driver& game, std::string_view mode) {
    game.Tap("BattleButton");
    ASSERT_TRUE(game.UntilControl(mode, 2));
    game.Tap(mode);
}

class TwoPlayers : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can take both lobbies
    // for granted.
    void SetUp() override {
        ASSERT_EQ(SignIn(ash), "Lobby");
        ASSERT_EQ(SignIn(birch), "Lobby");
    }

    // Both choose the mode, the first a moment before the other, and both reach its battle.
    void Meet(std::string_view mode, const std::string& scene) {
        ChooseMode(ash, mode);
        // The lead gives the first player time to have a room that the second can find.
        RunTogether({&ash, &birch}, 1);
        ChooseMode(birch, mode);
        ASSERT_TRUE(RunTogetherUntil(
            {&ash, &birch}, [&] { return ScenePlayed(ash) == scene && ScenePlayed(birch) == scene; }, kMatchSeconds));
    }

    // Both in the battle, and past its curtain.
    void StartBattle(std::string_view mode, const std::string& scene) {
        // Without the wrapper a fatal failure inside Meet would end Meet alone, and the wait below
        // would run on for a battle that was not reached.
        ASSERT_NO_FATAL_FAILURE(Meet(mode, scene));
        ASSERT_TRUE(RunTogetherUntil(
            {&ash, &birch}, [&] { return !ash.Screen().Shows("VS") && !birch.Screen().Shows("VS"); }, kSetUpSeconds));
    }

    // What the end screen shows under that name, or nothing.
    static std::string Figure(Driver& game, std::string_view name) {
        // A missing text and a blank one both give an empty string, so a check against "0" fails
        // when the figure is not on the screen.
        const ScreenReading screen = game.Screen();
        const auto found = std::ranges::find(screen.texts, name, &ScreenReading::Text::name);
        return found == screen.texts.end() ? "" : found->text;
    }

    static int Victories(Driver& game) {
        game.engine.MakeCurrent();
        return PlayerDATA::playerData->victoryNumb;
    }

    // Trees and bases must match in value and in order, wardens in number alone. Messages need
    // time to arrive, so run both games for a while before asking.
    bool BothBoardsAgree() {
        const BoardReading mine = Board(ash), theirs = Board(birch);
        return mine.trees == theirs.trees && mine.bases == theirs.bases && mine.wardens.size() == theirs.wardens.size();
    }

    // Members are built in this order and destroyed in reverse: the backend has to exist before
    // the games that are handed its address, and to outlive them.
    SharedBackend backend;
    Game ash{Player(backend, "Ash", 1)};
    Game birch{Player(backend, "Birch", 2)};
};

TEST_F(TwoPlayers, MeetInTheWaitingRoomAndSetUpOneBattle) {
    ASSERT_NO_FATAL_FAILURE(Meet("ModeFull", "BattleFull"));
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return !ash.Screen().Shows("VS") && !birch.Screen().Shows("VS"); }, kSetUpSeconds));
    // The first to choose the mode is player 1, the one who joins is player 2.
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

TEST_F(TwoPlayers, MeetOnlyPlayersOfTheirOwnMode) {
    ChooseMode(ash, "ModeFull");
    RunTogether({&ash, &birch}, 1);
    ChooseMode(birch, "ModeHalf");
    RunTogether({&ash, &birch}, 2);
    // Both wait at the same moment on the same backend; had they been put together, the count
    // would be 2/2.
    EXPECT_TRUE(ash.Screen().Shows("1/2"));
    EXPECT_TRUE(birch.Screen().Shows("1/2"));
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return ScenePlayed(ash) == "BattleFull" && ScenePlayed(birch) == "BattleHalf"; },
        kMatchSeconds))
        << "each plays the computer in the end";
}

// The room is full and counting down when the other player's link goes: the one left plays on, against nobody who
// never comes.
TEST_F(TwoPlayers, OneWhoGoesDuringTheStartCountdownLeavesNobodyWaiting) {
    ChooseMode(ash, "ModeFull");
    RunTogether({&ash, &birch}, 1);
    ChooseMode(birch, "ModeFull");
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return ash.Screen().Shows("2/2"); }, 5));
    birch.NetDown();
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch},
        [&] {
            // The condition is also tried before a battle exists, hence the null test on
            // playerInfo ahead of battleEnded.
            ash.engine.MakeCurrent();
            return Scenes::Active().name == "Lobby" ||
                   (PlayerInfo::playerInfo && PlayerInfo::playerInfo->battleEnded) || BotChatNoir::Playing();
        },
        90))
        << "a victory, the computer, or the lobby: no wait for ever";
}

// The room closes a message's way after the computer sat down; one who came in meanwhile is told, and goes back.
TEST_F(TwoPlayers, OneWhoComesInAsTheComputerTakesTheSeatGoesBackToTheLobby) {
    // The delay widens the gap between the computer sitting down in Ash's game and the room being
    // closed to others, the gap Birch has to fall into.
    ash.NetDelay(0.2);
    ChooseMode(ash, "ModeFull");
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return ash.Screen().Shows("1/2"); }, 10));
    ChooseMode(birch, "ModeFull");
    ash.engine.MakeCurrent();
    // Brings the computer's turn forward to this moment: if the room's clock shows 20 left, the
    // computer is now due at 20, just after Birch has chosen.
    BotChatNoir::botChatNoir->timeBeforeBotPlays = WaitingRoom::room->timeLeftBeforeKicked;
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return ScenePlayed(ash) == "BattleFull" && ScenePlayed(birch) != "BattleFull"; },
        kMatchSeconds));
    // The condition above asked about Birch last, so Ash has to be made current again.
    ash.engine.MakeCurrent();
    EXPECT_TRUE(BotChatNoir::Playing()) << "the computer plays the first";
    EXPECT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return ScenePlayed(birch) == "Lobby"; }, 3))
        << "the second is not left in a room that will never start";
}

TEST_F(TwoPlayers, AFallenBaseGivesTheOneItsVictoryWithAllItBringsAndTheOtherItsDefeat) {
    ASSERT_NO_FATAL_FAILURE(StartBattle("ModeFull", "BattleFull"));
    // Birch's base at its last life on both boards, and one warden of Ash's on its way.
    for (Driver* game : {static_cast<Driver*>(&ash), static_cast<Driver*>(&birch)}) {
        // One base, held once in each game: in Ash's it is the opponent's, in Birch's the player's
        // own. Both copies are set, so that a single warden ends the battle on both boards.
        game->engine.MakeCurrent();
        const PlayerInfo& info = *PlayerInfo::playerInfo;
        (game == &ash ? info.myOpponentZivozudLife : info.myZivozudLife)->SetLives(1);
    }
    // The counts are taken before the warden leaves, and the checks at the end look for exactly
    // one more.
    const int victories = Victories(ash);
    birch.engine.MakeCurrent();
    const int defeats = PlayerDATA::playerData->defeatNumb;
    ash.engine.MakeCurrent();
    const int firstVictory = GameServices::gameServices->Quest(QuestName::protector).scoreToPost;
    Send(ash, WardenCode::spikeep, 1);
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch},
        [&] {
            ash.engine.MakeCurrent();
            return PlayerInfo::playerInfo->myOpponentZivozudLife->ennemyIsDead;
        },
        120));
    RunTogether({&ash, &birch}, 3);
    EXPECT_EQ(Victories(ash), victories) << "the winner watches the base fall before anything is written";
    EXPECT_FALSE(ash.Screen().Shows("Victory!"));
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return ash.Screen().Shows("Victory!"); }, 10));
    // Leaves time for the end screen's figures and the profile's changes before they are read.
    RunTogether({&ash, &birch}, 8);
    EXPECT_EQ(Figure(ash, "Warden sent.txt"), "1");
    EXPECT_EQ(Figure(ash, "Warden receive.txt"), "0");
    EXPECT_THAT(Figure(ash, "gameDuration.txt"), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
    EXPECT_EQ(Victories(ash), victories + 1);
    EXPECT_EQ(Victories(birch), 0) << "the loser wins nothing";
    ash.engine.MakeCurrent();
    EXPECT_EQ(GameServices::gameServices->Quest(QuestName::protector).scoreToPost, firstVictory + 1)
        << "the quests take the victory";
    EXPECT_TRUE(PlayerDATA::playerData->win);
    birch.engine.MakeCurrent();
    EXPECT_EQ(PlayerDATA::playerData->defeatNumb, defeats + 1);
    EXPECT_TRUE(PlayerDATA::playerData->lost) << "so that the lobby takes a heart";
    // The line above on defeatNumb read the profile in memory; this one reads the stored value.
    EXPECT_EQ(birch.Db("defeatNumb").AsInt(), defeats + 1);
    EXPECT_FALSE(birch.Screen().Shows("Victory!"));
}

TEST_F(TwoPlayers, AnOpponentWhoStaysAwayGivesTheVictoryOnce) {
    ASSERT_NO_FATAL_FAILURE(StartBattle("ModeFull", "BattleFull"));
    const int before = Victories(ash);
    birch.NetDown();
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return ash.Screen().Shows("has been disconnected"); }, 10));
    // The wait ends on any rise, even by two; the exact check after five more seconds is what
    // catches a victory given twice.
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return Victories(ash) > before; }, 40));
    RunTogether({&ash, &birch}, 5);
    EXPECT_EQ(Victories(ash), before + 1);
    EXPECT_TRUE(ash.Screen().Shows("Victory!"));
    EXPECT_FALSE(ash.Screen().Shows("has been disconnected")) << "the countdown's panel goes with the wait";
    EXPECT_TRUE(Unlocked(ash, PlatformAchievement::opponentLeftAchievementId));
}

TEST_F(TwoPlayers, OneWhoGivesUpHasADefeatAndTheOtherTheVictory) {
    ASSERT_NO_FATAL_FAILURE(StartBattle("ModeFull", "BattleFull"));
    ash.engine.MakeCurrent();
    const int defeats = PlayerDATA::playerData->defeatNumb;
    // Victories makes Birch current, so Ash's defeats are read before it.
    const int victories = Victories(birch);
    ash.Tap("GiveUp");
    ASSERT_TRUE(ash.UntilControl("ConfirmGiveUp", 1));
    ash.Tap("ConfirmGiveUp");
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return ScenePlayed(ash) == "Lobby"; }, 5));
    // The lobby may appear before the defeat is counted, so the count gets a wait of its own.
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch},
        [&] {
            ash.engine.MakeCurrent();
            return PlayerDATA::playerData->defeatNumb == defeats + 1;
        },
        5))
        << "in the profile in memory too";
    EXPECT_EQ(ash.Db("defeatNumb").AsInt(), defeats + 1);
    EXPECT_TRUE(RunTogetherUntil(
        {&ash, &birch}, [&] { return Victories(birch) == victories + 1; }, 45));
}

TEST_F(TwoPlayers, AnOpponentWhoGoesAfterTheEndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartBattle("ModeFull", "BattleFull"));
    ash.engine.MakeCurrent();
    // Set by hand in Ash's game alone: the battle counts as over there although no base has
    // fallen.
    PlayerInfo::playerInfo->battleEnded = true;
    const int before = Victories(ash);
    birch.NetDown();
    // A fixed run, not a wait for a condition: that nothing changes can be told only once the time
    // has passed.
    RunTogether({&ash, &birch}, 45);
    EXPECT_EQ(Victories(ash), before);
    EXPECT_FALSE(ash.Screen().Shows("has been disconnected"));
}

TEST_F(TwoPlayers, APlayerWhoseLinkIsCutComesBackToTheSameBattle) {
    ash.NetDelay(0.1);
    birch.NetDelay(0.15);
    ASSERT_NO_FATAL_FAILURE(StartBattle("ModeFull", "BattleFull"));
    // Built before the cut, so Birch must still have this tree, and just once, after coming back.
    ASSERT_TRUE(Build(ash, TreeCode::arrowTree, {4, 10}));
    RunTogether({&ash, &birch}, 1);
    birch.NetDown();
    // Longer than the ten seconds in which the test of an absent opponent expects the
    // disconnection notice, so this is more than a short hiccup.
    RunTogether({&ash, &birch}, 11);
    birch.NetUp();
    const auto rejoined = [&] {
        birch.engine.MakeCurrent();
        // The watchdog object may not be there at the moment of asking; then the answer is "not
        // yet" and the wait goes on.
        const Ref<GameObject> watchdog = FindByName(NetRoom::kObjectName);
        return watchdog && watchdog->Get<NetRoom>()->isReconnect == 1;
    };
    ASSERT_TRUE(RunTogetherUntil({&ash, &birch}, rejoined, 25));
    RunTogether({&ash, &birch}, 5);
    ASSERT_TRUE(Build(ash, TreeCode::canonTree, {6, 12})) << "the battle goes on";
    ASSERT_TRUE(Build(birch, TreeCode::arrowTree, {2, 8}));
    RunTogether({&ash, &birch}, 2);
    EXPECT_TRUE(BothBoardsAgree());
    // One tree from before the cut and two from after it make 3. Agreement alone would not show a
    // tree doubled on both boards.
    EXPECT_EQ(Board(birch).trees.size(), 3) << "each tree once";
    EXPECT_EQ(Board(birch).me, 2);
}

}  // namespace
