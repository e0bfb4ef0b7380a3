/*
 * Checks the ways from one scene to the next: a button that loads a scene or enters the lobby, a
 * loading screen that waits for the player, and the camera's opening move. Tests put the component
 * under test into a running game by hand, tap its button and watch which scene or panel appears. A
 * scene change destroys the objects of the old scene, so whatever is looked at afterwards is held
 * in a Ref and checked first.
 */
#include <gtest/gtest.h>

#include "frontend/flow/camera_opener.h"
#include "frontend/flow/loading_script.h"
#include "frontend/flow/open_scene.h"
#include "frontend/flow/scene_index.h"
#include "platform/preferences.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/loading_panel.h"
#include "support/sign_in.h"
#include "support/stage.h"

namespace {

constexpr int kOverAll = 900;

// On a screen of its own, named "Go".
OpenScene& AddSceneButton() {
    Button& button = AddButton(MakeScreen("Over", kOverAll), "Go", "Go", Place::Sized({200, 100}));
    auto& opener = button.gameObject().Add<OpenScene>();
    opener.usedAsButton = true;
    return opener;
}

// Two empty scenes.
Game WithNextScene() {
    return Game({.scenes = {{kStartScene, "First", MakeCamera}, {1, "Next", MakeCamera}}});
}

TEST(OpenScene, LoadsAtOnceOrBehindAPanelWhoseBarFills) {
    for (const bool behindPanel : {false, true}) {
        Game game = WithNextScene();
        OpenScene& opener = AddSceneButton();
        opener.useAsSimple = true;
        opener.sceneToLoad = "Next";
        opener.useSyncPanel = behindPanel;
        opener.panelWaitAndLoad = AddLoadingPanel(*opener.gameObject().Parent());
        // The panel is still hidden at this point, so the search has to include inactive objects.
        const Ref<Slider> bar = opener.panelWaitAndLoad->gameObject().GetInChildren<Slider>(Among::all);
        game.Frames();
        game.Tap("Go");
        EXPECT_EQ(game.Screen().Shows("Loading"), behindPanel);
        // The bar goes away with its scene, hence the check before its value is read. Without the
        // panel it does not fill, and the wait is expected to run out.
        EXPECT_EQ(game.RunUntil([&] { return bar && bar->Value() == 1; }, 2), behindPanel);
        EXPECT_TRUE(game.UntilScene("Next", 0.1));
    }
}

TEST(OpenScene, EntersTheLobbyOrSaysWhyNot) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    // Added after the sign-in, since it has to be part of the lobby that is now loaded. The Ref
    // shows at the end whether that lobby was replaced.
    const Ref<OpenScene> opener = AddSceneButton();
    GameObject& screen = *opener->gameObject().Parent();
    opener->loadOnConnectSuccess = true;
    opener->networkController = GameObject::Create("Network").Add<NetworkController>();
    opener->ChooseAuth = AddBox(screen, "Chooser", Place::Fill());
    opener->errorPanel = AddBox(screen, "Error", Place::Fill());
    for (Ref<Label>* line : {&opener->connectStatus, &opener->authStatus, &opener->versionStatus}) {
        *line = AddLabel(*opener->errorPanel, "Line", "", Place::Fill());
    }
    game.Frames();
    Authentificate& account = *Authentificate::authentificate;
    // Sets the three conditions, hides both panels left from the previous call, taps the button
    // and tells whether the text is on the screen. It uses the opener, so the call that succeeds
    // and reloads the lobby has to come last.
    const auto says = [&](bool connected, bool signedIn, bool versionOk, std::string_view text) {
        opener->networkController->connectionSuccess = connected;
        account.authentificateSucess = signedIn;
        account.versionOK = versionOk;
        opener->errorPanel->SetActive(false);
        opener->ChooseAuth->SetActive(false);
        game.Tap("Go");
        return game.Screen().Shows(text);
    };
    EXPECT_TRUE(says(true, true, false, "last version(" + PlayerDATA::playerData->version + ")"));
    EXPECT_TRUE(says(false, true, true, "And correctly authentificated"));
    EXPECT_TRUE(says(true, false, true, "but couldn't be authentificated"));
    // With no stored sign-in method the player is offered the chooser instead of the error panel.
    Preferences::DeleteKey("authMethod");
    EXPECT_FALSE(says(false, false, true, "verify your account"));
    EXPECT_TRUE(opener->ChooseAuth->ActiveSelf());
    EXPECT_FALSE(says(true, true, true, "signed-in"));
    EXPECT_FALSE(opener) << "the lobby was loaded afresh";
}

TEST(OpenScene, ADefeatIsAddedToTheStoredCountThoughTheSceneChanges) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Put("defeatNumb", "4");
    // The delay keeps the request under way while the lobby is loaded. The count must still go
    // from 4 to 5, in the database as well as in the player's data.
    game.NetDelay(0.2);
    OpenScene::AddDefeat();
    game.Load("Lobby");
    game.Run(1);
    EXPECT_EQ(game.Db("defeatNumb").AsInt(), 5);
    EXPECT_EQ(PlayerDATA::playerData->defeatNumb, 5);
}

TEST(LoadingScript, WaitsForThePlayerToGoOn) {
    Game game = WithNextScene();
    GameObject& screen = MakeScreen("Screen");
    auto& script = screen.Add<loadingScript>();
    script.sceneNumbSelect = 1;
    script.loadingScreenObject = AddLoadingPanel(screen).gameObject();
    script.slider = script.loadingScreenObject->GetInChildren<Slider>(Among::all);
    script.buttonToContinueGO = AddButton(screen, "Continue", "Continue", Place::Sized({200, 100})).gameObject();
    script.buttonToContinueGO->SetActive(false);
    game.Frames(3);
    EXPECT_FALSE(game.Screen().FindControl("Continue"));
    // An assertion and not an expectation: had the scene changed, script would refer to a
    // destroyed object in the next line.
    ASSERT_FALSE(game.UntilScene("Next", 5));
    EXPECT_EQ(script.slider->Value(), 1);
    // The button was hidden above, so a tap that works also shows that the script brought it up
    // after the bar was full.
    game.Tap("Continue");
    EXPECT_TRUE(game.UntilScene("Next", 0.1));
}

TEST(CameraOpener, ClosesInOnTheScenesOwnSizeAsTheBlackClears) {
    Ref<Image> black;
    Stage stage([&] {
        MakeCamera().orthographicSize = 5;
        black = AddPanel(MakeScreen("Screen"), "Black", kBlack, Place::Fill());
        GameObject::Create("Opener").Add<CameraOpener>().panelEndOpener = black;
    });
    stage.Run(1);
    // Halfway through the two seconds the view is still 2 wider than the scene's own 5 and the
    // black is half clear. At 2.1 seconds the size is exactly 5 again and the panel is switched
    // off.
    EXPECT_NEAR(Camera::Main()->orthographicSize, 7, 0.1);
    EXPECT_NEAR(black->color.a, 0.5, 0.03);
    stage.Run(1.1);
    EXPECT_EQ(Camera::Main()->orthographicSize, 5);
    EXPECT_FALSE(black->gameObject().ActiveSelf());
}

}  // namespace
