#pragma once

#include "platform/ui/label.h"

// Shows the signed-in player's name, exactly as it was typed.
class PlayerGoogleIDAuth : public Component {
public:
    Ref<Label> UserNameField;

    std::string UserName;
    std::string UserID;
    std::string ProfilePic;  // the name of a sprite

    // Takes the player from the game-services platform.
    void ProcessAuthentication(bool success);

private:
    void Start() override;
    void Show(const std::string& name);
};
