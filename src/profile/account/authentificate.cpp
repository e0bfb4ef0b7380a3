/*
 * Takes the player from a stored sign-in choice to a user id in two asynchronous steps: the
 * platform's game services give a server code, and that code is the credential for the second
 * sign-in. Success there starts the cloud through PlayerDATA. When the first step fails, or its
 * code is empty, the whole sign-in is tried again after a pause; a failure of the second step only
 * records its status.
 */
#include "profile/account/authentificate.h"

#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"

namespace {

constexpr float kRetrySeconds = 2;

bool MethodSignsIn() {
    return PlayerPrefSave::AuthMethod() == NameOf(PlayerPrefSave::PredefinePrefValue::GoogleAuth);
}

}  // namespace

void Authentificate::Awake() {
    const Ref<GameObject> chooser = choosPanelAuth;
    if (authentificate.KeepFirst(this) || authentificate->signInSuccess) return;
    // The start scene came round again with nobody signed in, so the first instance takes the new chooser over.
    authentificate->choosPanelAuth = chooser;
    authentificate->CheckMethod();
}

void Authentificate::Start() {
    CheckMethod();
}

void Authentificate::CheckMethod() {
    if (MethodSignsIn()) return SignInToService();
    // A stored choice other than GoogleAuth is erased here, so the player is asked again.
    Preferences::DeleteKey(NameOf(KeyPref::authMethod));
    if (choosPanelAuth) choosPanelAuth->SetActive(true);
}

void Authentificate::SignInToService() {
    if (testMode) return SignInForTest();
    if (PlayerPrefSave::AuthMethod().empty()) return;
    Log::Info("The Player will always connect with ", PlayerPrefSave::AuthMethod());
    if (!MethodSignsIn()) return;
    GamePlatform::Activate({.requestServerCode = true});
    // Stays true through later failures, so Awake hands over no new chooser while retries run.
    signInSuccess = true;
    AuthenticateUser();
}

void Authentificate::SignInForTest() {
    versionOK = true;
    UserName = "Anonymous";
    // Without a forced id the test sign-in ends here, at once and with no user id; with one,
    // success waits for OnCredentialSignIn.
    authentificateSucess = !forceID;
    if (!forceID) return;
    Log::Info("Authentificate=>(Test Mode) forcingID");
    signInSuccess = gameServicesStatus = signingIn_ = true;
    Auth::SignInAs(forcedUserId).Then(this, [this](const auto& signIn) { OnCredentialSignIn(signIn); });
}

void Authentificate::AuthenticateUser() {
    if (signingIn_) return;
    if (testMode) return SignInForTest();
    signingIn_ = true;
    // Ends a retry that is still waiting, since this attempt replaces it.
    StopAllRoutines();
    GamePlatform::Authenticate().Then(this, [this](const auto& signIn) { OnPlatformSignIn(signIn); });
}

void Authentificate::OnPlatformSignIn(const Task<>& signIn) {
    gameServicesStatus = !signIn.Failed();
    if (signIn.Failed()) {
        authentificateSucess = false;
        Fail("The game-services sign-in failed: " + signIn.Error());
        return StartRoutine(RetryAfterPause());
    }
    Log::Info(Status_FB = "The player is logged in to the game services");
    LoadPlayerParameter();
    const Auth::Credential credential{GamePlatform::ServerCode()};
    if (credential.serverCode.empty()) {
        Fail("The game services signed in but gave no server code");
        return StartRoutine(RetryAfterPause());
    }
    Status_FB = "AuthCode";
    Auth::SignInWithCredential(credential).Then(this, [this](const auto& answer) { OnCredentialSignIn(answer); });
}

void Authentificate::OnCredentialSignIn(const Task<Auth::User>& signIn) {
    // A canceled task also counts as failed, so this test has to come first.
    if (signIn.Canceled()) return Fail("SignInOnClick was canceled.");
    if (signIn.Failed()) return Fail("SignInOnClick encountered an error: " + signIn.Error());
    const Auth::User& user = signIn.Result();
    Log::Info("SignInOnClick: User signed in successfully: ", user.displayName, " (", user.userId, ")");
    signingIn_ = false;
    cloudStatus = authentificateSucess = true;
    userUniqueID = user.userId;
    PlayerDATA::playerData->InitCloud();
}

void Authentificate::Fail(std::string status) {
    // Clearing signingIn_ reopens AuthenticateUser; without it a retry would turn back at the
    // guard there.
    signingIn_ = cloudStatus = false;
    Log::Error(Status_FB = std::move(status));
}

Routine Authentificate::RetryAfterPause() {
    co_await RealSeconds(kRetrySeconds);
    // Reads the stored method again, so the retries end once it is no longer GoogleAuth.
    SignInToService();
}

void Authentificate::SetVersionCode(const std::string& version_i) {
    // A mismatch changes nothing: a versionOK that is already true stays true.
    if (version_i == Device::AppVersion()) versionOK = true;
}

void Authentificate::LoadPlayerParameter() {
    UserName = GamePlatform::User().name;
}
