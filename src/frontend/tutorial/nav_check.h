#pragma once

#include "platform/scene.h"

// Remembers that the player has pressed a lobby control, for the first-seed guide's steps.
class NavCheck : public Component {
public:
    bool isClicked = false;  // for the rest of the scene

    void NavChecked() { isClicked = true; }
};
