/*
 * Launches the game again and again over one device folder and checks the scene reached and what
 * was kept in between. The same three launches run on the built-in backend and against a server
 * process, the address passed in making the difference. A separate test follows the title music
 * object from the first scene into the lobby.
 */
#include <gmock/gmock.h>

#include "frontend/audio/play_music.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "support/server_process.h"
#include "support/sign_in.h"

namespace {

using testing::StartsWith;

// One device's launches: a first, a second, and one after story level 3 is won.
void LaunchAgainAndAgain(const std::string& server) {
    // Declared outside the blocks, so it outlives the games; each block ends its game before the
    // next one opens the same folder.
    const TemporaryFolder device;
    const GameOptions options{.dataDir = device.Path(), .name = "", .server = server};
    {
        Game first(options);
        first.Tap("SignIn");
        ASSERT_TRUE(first.UntilControl("NameField", 20));
        EXPECT_FALSE(first.Screen().FindControl("ConfirmName"));
        first.Type("Rowan");
        first.Frames();
        first.Tap("ConfirmName");
        ASSERT_THAT(PassTheGate(first), StartsWith("Story"));
        EXPECT_EQ(first.Db("soulQty").AsInt(), 1);
        EXPECT_EQ(first.Db("appVersion").AsText(), Device::AppVersion());
        first.Put("soulQty", "77");
    }
    {
        Game second(options);
        EXPECT_FALSE(second.Screen().FindControl("SignIn"));
        ASSERT_THAT(PassTheGate(second), StartsWith("Story"));
        EXPECT_EQ(PlayerDATA::playerData->soulQty, 77);
        // The count runs one behind the launches: 1 in the second, 2 in the third.
        EXPECT_EQ(Preferences::GetInt("connectionNumb"), 1);
        second.NetDown();
        second.Put("Story/lvl3", "true");
    }
    Game third(options);
    ASSERT_EQ(PassTheGate(third), "Lobby") << "the win was kept on the device while the link was down";
    EXPECT_TRUE(third.Screen().Shows("Rowan"));
    EXPECT_TRUE(third.Screen().Shows("77"));
    EXPECT_EQ(Preferences::GetInt("connectionNumb"), 2);
}

TEST(Launch, EachReachesItsSceneOnTheBuiltInBackend) {
    LaunchAgainAndAgain("");
}

TEST(Launch, EachReachesItsSceneOnAServer) {
    const ServerProcess server;
    LaunchAgainAndAgain(server.Address());
}

TEST(Launch, TitleMusicPlaysOnThroughTheStartUpScenesOnly) {
    Game game({.profile = VeteranWith()});
    const Ref<PlayMusic> title = FindAllByType<PlayMusic>().at(0);
    ChooseToSignIn(game);
    ASSERT_TRUE(game.UntilScene("Connection", 10));
    // Compares the object itself, so a second player, or a new one in its place, fails too.
    EXPECT_THAT(FindAllByType<PlayMusic>(), testing::ElementsAre(static_cast<PlayMusic*>(title)));
    ASSERT_EQ(PassTheGate(game), "Lobby");
    EXPECT_FALSE(title);
}

}  // namespace
