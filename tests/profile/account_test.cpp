/*
 * Plays the way from the sign-in chooser through the connection gate to the lobby, with sign-ins,
 * servers and stored data that fail on purpose. A Game is set up with a profile, assets, a backend
 * or a real server process, and helpers press through the chooser and return the name of the scene
 * reached. "Connection" means that the player is still held at the gate, where the message on
 * screen tells why. Several tests then remove the cause and pass the gate in the same game, to
 * show that no restart is needed.
 */
#include <gmock/gmock.h>

#include "platform/game_services.h"
#include "platform/remote_config.h"
#include "platform/skeleton.h"
#include "platform/text_format.h"
#include "profile/account/authentificate.h"
#include "profile/account/choose_auth.h"
#include "profile/account/connexion.h"
#include "profile/account/logo.h"
#include "profile/player_data.h"
#include "support/server_process.h"
#include "support/sign_in.h"

namespace {

constexpr auto kForcedId = R"({"testMode": true, "forceID": true, "forcedUserId": "SomebodyElse0000000000000001"})";

// Builds a backend document in which only the version varies.
std::string Requiring(const std::string& version) {
    return Text(R"({"version": ")", version, R"(", "boards": [], "computerNames": [], "remote": {}})");
}

// The lookup throws if the scene has no gate, so call this only while the connection scene is up.
Connexion& Gate() {
    return *FindAllByType<Connexion>().at(0);
}

TEST(SignIn, AMethodWithoutASignInBringsTheChooserBack) {
    Game game({.profile = VeteranWith()});
    // The chooser is looked up anew in each round, since the sign-in flow runs on between them.
    for (const auto choose : {&ChooseAuth::AuthWithApple, &ChooseAuth::AuthWithFacebook}) {
        (FindAllByType<ChooseAuth>().at(0)->*choose)();
        game.Run(10);
        ASSERT_TRUE(game.Screen().FindControl("SignIn"));
    }
    EXPECT_EQ(SignIn(game), "Lobby");
}

TEST(SignIn, AStoredMethodWithoutASignInIsAskedForAgain) {
    const TemporaryFolder device;
    {
        // This game has to end before the next one starts on the same folder, so that the choice
        // is found as stored data.
        const Game earlier({.dataDir = device.Path()});
        Preferences::SetString("authMethod", "AppleAuth");
    }
    Game game({.dataDir = device.Path()});
    game.Run(10);
    EXPECT_TRUE(game.Screen().FindControl("SignIn"));
}

TEST(SignIn, AChoiceInTheFrameInWhichTheLogosAnimationEndsStillSignsIn) {
    Game game({.profile = VeteranWith()});
    FindAllByType<ChooseAuth>().at(0)->AuthWithGoogle();
    // No frame runs between the choice and this signal, so both fall into the same one.
    FindAllByType<Logo>().at(0)->Get<Skeleton>()->onComplete.Raise("Idle");
    EXPECT_EQ(PassTheGate(game), "Lobby");
}

TEST(SignIn, RetriesArePaced) {
    Game game({.profile = VeteranWith()});
    ChooseToSignIn(game);
    int failures = 0;
    for (int frame = 0; frame < 20 * Driver::kFramesPerSecond; ++frame) {
        // Set again before each frame, so that no retry gets a server code. Taking the status out
        // with the exchange counts each failure once, however many frames it would have stayed.
        // Between 5 and 15 failures in 20 seconds is one every 1.3 to 4 seconds.
        GamePlatform::Activate({.requestServerCode = false});
        game.Frames();
        failures += std::exchange(Authentificate::authentificate->Status_FB, "").ends_with("no server code");
    }
    EXPECT_THAT(failures, testing::AllOf(testing::Ge(5), testing::Le(15)));
    EXPECT_EQ(PassTheGate(game), "Lobby");
}

TEST(SignIn, TheForcedIdLoadsThatProfileOnTheBuiltInBackend) {
    Game game({.profile = VeteranWith(), .assets = {{"sign_in.json", kForcedId}}});
    ASSERT_EQ(SignIn(game), "Lobby");
    EXPECT_EQ(Authentificate::authentificate->userUniqueID, "SomebodyElse0000000000000001");
    EXPECT_TRUE(game.Screen().Shows("Anonymous"));
}

TEST(SignIn, AServerRefusesTheForcedId) {
    const ServerProcess server;
    Game game({.assets = {{"sign_in.json", kForcedId}}, .server = server.Address()});
    ChooseToSignIn(game);
    EXPECT_TRUE(game.UntilText("refused to let you in", 30));
    EXPECT_EQ(Authentificate::authentificate->userUniqueID, "");
}

TEST(Gate, SaysThatTheServersCertificateHasChanged) {
    ServerProcess server;
    Game game({.server = server.Address()});
    // The value arrives only through a first contact, in which the game gets to know the server's
    // certificate. Stopping the server and deleting its data then makes it come back with a new
    // one.
    ASSERT_TRUE(game.RunUntil([] { return RemoteConfig::GetInt("botMaxWait_config") > 0; }, 30)) << "no first contact";
    server.Stop();
    remove_all(server.DataDir());
    server.Start();
    ChooseToSignIn(game);
    EXPECT_TRUE(game.UntilText("certificate has changed", 30));
}

TEST(Gate, SaysThatTheBackendIsOutOfReachAndGoesOnWhenItIsBack) {
    // The link is cut ever later, from before the sign-in to the end of the load.
    for (int frames = 0;; ++frames) {
        Game game({.profile = VeteranWith()});
        ChooseToSignIn(game);
        game.Frames(frames);
        if (PlayerDATA::playerData->cloudConnected) break;
        game.NetDown();
        game.Run(20);
        if (PlayerDATA::playerData->cloudConnected) break;
        ASSERT_TRUE(game.Screen().Shows("cannot be reached")) << frames;
        // The sign-in mark is red only while the sign-in itself has not succeeded, so a cut during
        // the load leaves it without red.
        EXPECT_EQ(Gate().authentificateSuccess->color.r, Authentificate::authentificate->authentificateSucess ? 0 : 1);
        game.NetUp();
        ASSERT_EQ(PassTheGate(game), "Lobby") << frames;
        EXPECT_EQ(PlayerDATA::playerData->dTDeck.size(), 2);
    }
}

TEST(Gate, NamesADamagedNodeAndGoesOnOnceItIsMended) {
    // The text cannot be read as a number. The gate names the node, and once a number is put there
    // the same game goes on.
    Game game({.profile = VeteranWith(R"({"seedQty": "many"})")});
    ASSERT_EQ(SignIn(game), "Connection");
    EXPECT_TRUE(game.Screen().Shows("damaged. Nothing has been overwritten. (seedQty)"));
    game.Put("seedQty", "3");
    EXPECT_EQ(PassTheGate(game), "Lobby");
}

TEST(Gate, SaysThatNoVersionIsSet) {
    const SharedBackend backend(Requiring(""));
    Game game({.backend = &backend});
    ASSERT_EQ(SignIn(game), "Connection");
    EXPECT_TRUE(game.Screen().Shows("does not say which version"));
}

TEST(Gate, HoldsAnotherVersionAtTheUpdatePanelUnlessToldToLetItThrough) {
    const SharedBackend backend(Requiring("99.0"));
    Game game({.profile = VeteranWith(), .backend = &backend});
    ASSERT_EQ(SignIn(game), "Connection");
    EXPECT_TRUE(game.Screen().Shows("needs another version"));
    EXPECT_TRUE(game.Screen().Shows("Verdanquill 99.0"));
    EXPECT_FALSE(game.Screen().FindControl("storeLink")) << "it has no address";
    // Lets the other version through at the gate that is already showing the panel.
    Gate().forceVersion = true;
    EXPECT_EQ(PassTheGate(game), "Lobby");
}

}  // namespace
