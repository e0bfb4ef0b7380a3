/*
 * Runs the flagged actions of a button in a fixed order: enter the lobby, leave the room, load a
 * scene. Leaving takes two steps: `LeaveRoom` only asks for it, and `OnLeftRoom` loads the lobby
 * afterwards. A load behind the panel goes through the held load and is released as soon as it is
 * ready, without a click.
 */
#include "frontend/flow/open_scene.h"

#include "frontend/flow/held_load.h"
#include "frontend/flow/scene_index.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/multiplayer_settings.h"
#include "multiplayer/waiting/waiting_room.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "services/game_services.h"

void OpenScene::Start() {
    if (usedAsButton) Get<Button>()->onClick.Subscribe(this, &OpenScene::ChangeScene);
    // `EnterLobby` uses this reference without a check, so both depend on the same flag.
    if (loadOnConnectSuccess) authentificate = FindByTag(Authentificate::kTag)->Get<Authentificate>();
}

void OpenScene::ChangeScene() {
    if (loadOnConnectSuccess) EnterLobby();
    if (useAsLeavingRoom) LeaveRoom();
    if (useAsSimple) useSyncPanel ? StartRoutine(LoadingScreen(sceneToLoad)) : Scenes::Load(sceneToLoad);
}

void OpenScene::EnterLobby() {
    const auto said = [](std::string_view key) { return TextLocaliserUI::TranslateDynamically(key); };
    const std::string signedInText = said("signedIn_id"), authenticatedText = said("authenticated_id"),
                      verifyText = said("verifyAccount_id");
    const bool signedIn = authentificate->authentificateSucess;
    const bool ready = signedIn && networkController && networkController->connectionSuccess;
    // The order of the tests matters, as each branch relies on the earlier ones having failed. A
    // player who is signed in but not connected fails both `ready` tests, and reaches the
    // `signedIn` branch only if a sign-in method is stored.
    if (ready && authentificate->versionOK) {
        Scenes::Load(MultiplayerSettings::multiplayerSettings->multiLobby);
    } else if (ready) {
        ShowStatus(signedInText, authenticatedText,
                   said("oldVersion_id") + PlayerDATA::playerData->version + said("updateApp_id"));
    } else if (PlayerPrefSave::AuthMethod().empty()) {
        ChooseAuth->SetActive(true);
    } else if (signedIn) {
        ShowStatus(signedInText, authenticatedText, verifyText);
    } else if (networkController) {
        ShowStatus(said("serverReached_id"), said("notAuthenticated_id"), verifyText);
    } else {
        ShowStatus(said("checkInternet_id"), said("cannotAuthenticate_id"), verifyText);
    }
}

void OpenScene::LeaveRoom() {
    if (WaitingRoom::room) Destroy(WaitingRoom::room->gameObject());
    // With no room to leave, no callback would follow, so the scene is loaded here. This path also
    // returns before the defeat is counted, even for a give-up.
    if (!Rooms::InRoom()) return Scenes::Load(kConnectionScene);
    Rooms::LeaveRoom(true);
    if (usedAsGiveUp) AddDefeat();
}

void OpenScene::OnLeftRoom() {
    // Already there, as when the lobby leaves the room of the battle it comes back from, it stays.
    const std::string& lobby = MultiplayerSettings::multiplayerSettings->multiLobby;
    if (Scenes::Active().name != lobby) Scenes::Load(lobby);
}

void OpenScene::ShowStatus(std::string connection, std::string authentication, std::string version) {
    errorPanel->SetActive(true);
    connectStatus->text = std::move(connection);
    authStatus->text = std::move(authentication);
    versionStatus->text = std::move(version);
}

// A battle given up is lost, costs its heart when the lobby presents it and ends the run of victories.
void OpenScene::AddDefeat() {
    PlayerDATA* profile = PlayerDATA::playerData;
    profile->lost = profile->givenUp = true;
    // The game services may be absent; the defeat is counted all the same.
    if (GameServices::gameServices) GameServices::gameServices->Quest(QuestName::strongMotherTree).scoreToPost = 0;
    profile->RetrieveIntData(Authentificate::authentificate->userUniqueID, "defeatNumb")
        .Then(profile, [profile](const Task<int>& defeats) {
            // The new count builds on the stored one, so 4 becomes 5. After a failed read nothing
            // is written, because a guessed count would replace the real one.
            if (!defeats.Failed()) profile->Store(&PlayerDATA::defeatNumb, defeats.Result() + 1);
        });
}

// The name is taken by value because the routine uses it again after waiting, when the caller's
// string may be gone.
Routine OpenScene::LoadingScreen(std::string sceneName) {
    GameObject& panel = panelWaitAndLoad->gameObject();
    async = Scenes::LoadInBackground(sceneName);
    // The slider is looked up before `ShowHeldLoad` activates the panel, hence the search among
    // all children.
    co_await ShowHeldLoad(async, &panel, panel.GetInChildren<Slider>(Among::all));
    LoadTheScene(sceneName);
}

void OpenScene::LoadTheScene(const std::string& /*sceneName_i*/) {
    if (async) ReleaseHeldLoad(*async);
}
