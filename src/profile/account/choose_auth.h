#pragma once

#include "profile/player_pref_save.h"

// The panel on which a new player chooses how to sign in. Each choice is stored and restarts the start scene.
class ChooseAuth : public Component {
public:
    void AuthWithGoogle();
    // These two have no sign-in, so they lead back to the chooser.
    void AuthWithApple();
    void AuthWithFacebook();

private:
    void Start() override;
    void Choose(PlayerPrefSave::PredefinePrefValue method);
};
