/*
 * Stores the sign-in method that the player picks, hides its own object and loads the start scene,
 * where Authentificate reads the choice back from the preferences.
 */
#include "profile/account/choose_auth.h"

#include "frontend/flow/scene_index.h"
#include "platform/log.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"

using Method = PlayerPrefSave::PredefinePrefValue;

void ChooseAuth::Start() {
    Log::Info("ChooseAuth=> You will now :", PlayerPrefSave::AuthMethod());
}

void ChooseAuth::Choose(Method method) {
    const std::string key = NameOf(KeyPref::authMethod);
    PlayerPrefSave::SaveStringPref(key, NameOf(method));
    Log::Info("ChooseAuth=> You will now :", key, " keyValue:", NameOf(method));
    gameObject().SetActive(false);
    Scenes::Load(kStartScene);
}

void ChooseAuth::AuthWithGoogle() {
    Choose(Method::GoogleAuth);
    // With the old instance gone, the one in the start scene can become the first and check the
    // new choice from its own Start.
    Destroy(Authentificate::authentificate->gameObject());
    Destroy(PlayerDATA::playerData->gameObject());
    Destroy(PlayerPrefSave::playerPrefSave->gameObject());
}

void ChooseAuth::AuthWithApple() {
    Choose(Method::AppleAuth);
    // Outside test mode this only logs the choice, since SignInToService goes on for GoogleAuth
    // alone.
    Authentificate::authentificate->SignInToService();
}

void ChooseAuth::AuthWithFacebook() {
    Choose(Method::FacebookAuth);
    Authentificate::authentificate->SignInToService();
    Destroy(Authentificate::authentificate->gameObject());
}
