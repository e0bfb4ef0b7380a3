#pragma once

#include "platform/scene.h"

// Leads on to the connection scene when the logo's animation ends, once a sign-in method has been chosen.
class Logo : public Component {
    void Start() override;
    void HandleEnd(const std::string& animation);

    bool chosenBefore_ = false;
};
