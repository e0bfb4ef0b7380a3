#pragma once

#include <string>

#include "platform/scene/component.h"

// The menu's buttons that lead out of the game. Their addresses are in assets/links.json; an empty one opens nothing.
class UIController : public Component {
public:
    void OpenInstagram() { Open("instagram"); }
    void OpenFacebook() { Open("facebook"); }
    void OpenDiscord() { Open("discord"); }
    void OpenContestVote() { Open("contestVote"); }
    void OpenKickstarter() { Open("kickstarter"); }
    void OpenPrivacyPolicy() { Open("privacyPolicy"); }
    void OpenGooglePlayStore() { Open("store"); }

private:
    static void Open(const std::string& link);
};
