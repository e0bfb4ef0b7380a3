/*
 * Puts the account's name on a label at the start, then the platform's name after a successful
 * sign-in; a failed one leaves the fields and the label alone.
 */
#include "profile/account/player_google_id_auth.h"

#include "platform/game_services.h"
#include "platform/log.h"
#include "profile/account/authentificate.h"

void PlayerGoogleIDAuth::Start() {
    Show(Authentificate::authentificate->UserName);
}

void PlayerGoogleIDAuth::ProcessAuthentication(bool success) {
    if (!success) return Log::Warning("Failed to authentificate");
    const GamePlatform::LocalUser user = GamePlatform::User();
    UserName = user.name;
    UserID = user.id;
    ProfilePic = user.picture;
    Show(UserName);
}

void PlayerGoogleIDAuth::Show(const std::string& name) {
    // Otherwise markup typed into a name would be interpreted instead of shown.
    UserNameField->style.richText = false;
    UserNameField->text = name;
}
