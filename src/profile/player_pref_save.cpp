/*
 * Reads the stored sign-in method, and deletes it at start in test mode.
 */
#include "profile/player_pref_save.h"

std::string PlayerPrefSave::AuthMethod() {
    return Preferences::GetString(NameOf(KeyPref::authMethod));
}

void PlayerPrefSave::Start() {
    if (testMode) Preferences::DeleteKey(NameOf(KeyPref::authMethod));
}
