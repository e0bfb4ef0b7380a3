#pragma once

#include <string>

#include "platform/scene/component.h"

// The menu's buttons for the game-services screens and for the links of assets/links.json; an empty link opens nothing.
class UIController : public Component {
public:
    void ShowLeaderboard();
    void ShowAchievement();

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
