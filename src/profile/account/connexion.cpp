/*
 * Polls the account and the profile each frame, mirrors their state in the lights and texts, and
 * moves on once the profile is loaded and the version passes. While signing in or loading is
 * stuck, a timed routine starts the stalled step again. Flags link these parts: the status check
 * fills in the two conditions that the gate reads, one latch keeps retries from piling up, and
 * another lets the scene change start just once.
 */
#include "profile/account/connexion.h"

#include "frontend/flow/held_load.h"
#include "frontend/text/text_localiser_ui.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "multiplayer/multiplayer_settings.h"
#include "platform/backend_link.h"
#include "platform/device.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "services/analytics/senders.h"

namespace {

constexpr Color kGreen{0, 1, 0}, kBlue{0, 0, 1}, kRed{1, 0, 0};
constexpr float kRetrySeconds = 5;

// The localisation key of what holds the player up; empty when nothing does.
std::string TroubleKey() {
    // The link's trouble is looked at first, so a load problem is named only while the link
    // reports none.
    switch (BackendLink::CurrentTrouble()) {
        case BackendLink::Trouble::unreachable: return "troubleUnreachable_id";
        case BackendLink::Trouble::untrusted: return "troubleUntrusted_id";
        case BackendLink::Trouble::storage: return "troubleStorage_id";
        case BackendLink::Trouble::refused: return "troubleRefused_id";
        case BackendLink::Trouble::none: break;
    }
    switch (PlayerDATA::playerData->loadProblem) {
        case LoadProblem::deviceStorage: return "troubleStorage_id";
        case LoadProblem::backend: return "troubleUnreachable_id";
        case LoadProblem::damagedProfile: return "troubleDamaged_id";
        case LoadProblem::noVersion: return "troubleNoVersion_id";
        case LoadProblem::none: break;
    }
    return "";
}

}  // namespace

void Connexion::Update() {
    GetConnexionStatus();
    ExplainTrouble();
    // The exchange must stay last: it sets the latch only when both conditions hold. Put first, it
    // would use the latch up on the first frame and the scene would not load.
    if (connectedToCloud_i && versionOk_i && !std::exchange(stopUpdate, true)) LoadLobbyScene();
}

void Connexion::GetConnexionStatus() {
    const Authentificate& account = *Authentificate::authentificate;
    connectedToCloud_i = PlayerDATA::playerData->cloudConnected;

    if (account.signInSuccess) signInSuccess->color = account.testMode ? kBlue : kGreen;
    authentificateSuccess->color = account.authentificateSucess ? kGreen : kRed;
    // Missing authentication counts as stuck only after the sign-in succeeded, a load problem in
    // either case. The latch below allows one pending wait, although this runs every frame.
    const bool stuck = (account.signInSuccess && !account.authentificateSucess) ||
                       PlayerDATA::playerData->loadProblem != LoadProblem::none;
    if (stuck && !std::exchange(reAtempt, true)) StartRoutine(WaitAndReboot());

    if (connectedToCloud_i) {
        datasSuccess->color = kGreen;
        connexionStatus->text = TextLocaliserUI::TranslateDynamically("datasReady_id");
    }
    CheckVersion();
}

void Connexion::CheckVersion() {
    const std::string& fbAppVersion = PlayerDATA::playerData->version;
    if (fbAppVersion.empty()) return;
    const bool same = fbAppVersion == Device::AppVersion();
    if (same) connexionStatus->text = TextLocaliserUI::TranslateDynamically("versionOk_id");
    // With no version known the method has already returned, so even a forced pass waits for the
    // profile's version. The match is exact: "1.2" and "1.2.0" differ.
    versionOk_i = same || forceVersion;
    if (versionOk_i) return;
    updatePanel->SetActive(true);
    updateStatus->text = "Verdanquill " + fbAppVersion;
}

// A reason stays up through the retries, until another replaces it or the profile is there.
void Connexion::ExplainTrouble() {
    // Being connected gives an empty key, which differs from the key of a shown reason and so
    // hides the label's parent.
    const std::string key = connectedToCloud_i ? "" : TroubleKey();
    if (key == trouble_ || (key.empty() && !connectedToCloud_i)) return;
    trouble_ = key;
    troubleStatus->gameObject().Parent()->SetActive(!key.empty());
    troubleStatus->text = TextLocaliserUI::TranslateDynamically(key);
    if (key == "troubleDamaged_id") troubleStatus->text += " (" + PlayerDATA::playerData->damagedNode + ")";
}

// The state is read again after the wait, since it may have cleared meanwhile. A load problem is
// retried before the authentication. The latch is released last, so if the trouble persists, a
// later frame starts another wait.
Routine Connexion::WaitAndReboot() {
    co_await Seconds(kRetrySeconds);
    if (PlayerDATA::playerData->loadProblem != LoadProblem::none) {
        PlayerDATA::playerData->InitCloud();
    } else if (!Authentificate::authentificate->authentificateSucess) {
        Authentificate::authentificate->AuthenticateUser();
    }
    reAtempt = false;
}

void Connexion::LoadLobbyScene() {
    auto& onBoarding = *Vorlanth::Analytics::OnBoarding::onBoarding;
    const std::string countKey = NameOf(KeyPref::connectionNumb);
    // Before the last tutorial level is won the stored count is set to 1; afterwards each launch
    // adds one, so a stored 4 becomes 5.
    int connections = 1;
    if (PlayerDATA::playerData->lvlArray.at(TutorialManager::kLevels - 1)) {
        Scenes::Load(MultiplayerSettings::multiplayerSettings->multiLobby);
        connections += Preferences::GetInt(countKey);
        onBoarding.Event_GetTimeBetweenGameSession(connections);
        onBoarding.Event_PlayerFidelity(connections);
    } else {
        StartRoutine(LoadingScreen(lvl1_halfd));
        onBoarding.EventFirstOpen_AnalyticsFB();
    }
    PlayerPrefSave::SaveIntPref(countKey, connections);
}

// The name is taken by value because the routine outlives the call that starts it.
Routine Connexion::LoadingScreen(std::string sceneName) {
    const auto async = Scenes::LoadInBackground(sceneName);
    co_await ShowHeldLoad(async, panelWaitAndLoad, panelWaitAndLoad->GetInChildren<Slider>(Among::all));
    ReleaseHeldLoad(*async);
}
