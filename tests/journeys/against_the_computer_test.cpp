#include <gtest/gtest.h>

#include "multiplayer/waiting/waiting_room.h"
#include "opponent/bot_chat_noir.h"
#include "profile/player_data.h"
#include "support/scripted_player.h"
#include "support/sign_in.h"

// A player alone on the built-in backend: the computer takes the empty seat of each mode's room.

namespace {

constexpr double kWaitForTheComputer = 35;
constexpr double kLongestBattle = 600;

int Results() {
    const PlayerDATA& profile = *PlayerDATA::playerData;
    return profile.victoryNumb + profile.defeatNumb;
}

TEST(AgainstTheComputer, ALonePlayerPlaysEachModeFromTheLobbyAndBack) {
    Game game({.profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true}})")});
    ASSERT_EQ(SignIn(game), "Lobby");
    const struct {
        const char* button;
        const char* scene;
    } modes[] = {{"ModeHalf", "BattleHalf"}, {"ModeFull", "BattleFull"}, {"ModeFullDef", "BattleFullDef"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.scene);
        game.engine.MakeCurrent();
        const int before = Results();
        game.Tap("BattleButton");
        ASSERT_TRUE(game.UntilControl(mode.button, 2));
        game.Tap(mode.button);
        ASSERT_TRUE(game.UntilText("Time remain", 5)) << "the waiting room counts down";
        ASSERT_TRUE(game.UntilScene(mode.scene, kWaitForTheComputer));
        game.engine.MakeCurrent();
        EXPECT_TRUE(BotChatNoir::Playing());

        ScriptedPlayer player(game, 7);
        while (!player.Ended() && Board(game).time < kLongestBattle) player.Step();
        ASSERT_TRUE(player.Ended());
        game.engine.MakeCurrent();
        EXPECT_EQ(Results(), before + 1) << "the battle counts once";
        const char* leave = player.Won() ? "Continue" : "BackToLobby";
        ASSERT_TRUE(game.UntilControl(leave, 10));
        int loads = 0;
        const Object counting;
        game.engine.MakeCurrent();
        Scenes::OnLoaded().Subscribe(&counting, [&](const std::string&) { ++loads; });
        game.Tap(leave);
        ASSERT_TRUE(game.UntilScene("Lobby", 5));
        game.Run(3);
        game.engine.MakeCurrent();
        Scenes::OnLoaded().Unsubscribe(&counting);
        EXPECT_EQ(loads, 1) << "the lobby loads once";
        ASSERT_TRUE(game.UntilControl("CloseResultPanel", 2)) << "the lobby presents the battle";
        if (player.Won()) game.Tap("CollectStars");  // or it is presented again at the lobby's next start
        game.Tap("CloseResultPanel");
        game.Frames(2);
        EXPECT_FALSE(Rooms::InRoom()) << "the lobby holds no room";
    }
}

// The computer's seat in the waiting room shows the rank of its level: the first for its two lowest, the second for a
// leaf, and for any higher level the seat keeps the icon that it had.
TEST(AgainstTheComputer, ItsSeatInTheWaitingRoomShowsTheRankOfItsLevel) {
    const struct {
        BotLvl level;
        const char* shown;  // empty: the seat's icon before
    } cases[] = {{BotLvl::stupidBot, "ranks/rank_1"},
                 {BotLvl::youngBuds, "ranks/rank_1"},
                 {BotLvl::leaf, "ranks/rank_2"},
                 {BotLvl::doubleLeaf, ""}};
    for (const auto& with : cases) {
        SCOPED_TRACE(NameOf(with.level));
        Game game({.profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true}})")});
        ASSERT_EQ(SignIn(game), "Lobby");
        game.Tap("BattleButton");
        ASSERT_TRUE(game.UntilControl("ModeFull", 2));
        game.Tap("ModeFull");
        ASSERT_TRUE(game.UntilText("Time remain", 5));
        game.engine.MakeCurrent();
        BotChatNoir& bot = *BotChatNoir::botChatNoir;
        const WaitingRoom& room = *WaitingRoom::room;
        // Another rank than any that the computer is given.
        const Sprite before = room.player2Icon->sprite = Sprite::Load("ranks/rank_3");
        bot.botBehaviour.at(bot.botNumb).botLvl = with.level;
        bot.timeBeforeBotPlays = room.timeLeftBeforeKicked - 1;
        ASSERT_TRUE(game.RunUntil([&] { return bot.botPlaying; }, 3));
        game.engine.MakeCurrent();
        EXPECT_EQ(room.player2Icon->sprite, *with.shown ? Sprite::Load(with.shown) : before);
    }
}

}  // namespace
