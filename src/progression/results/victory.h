#pragma once

#include "platform/scene.h"

// The victory screen.
class Victory : public Component {
public:
    bool tutorial = false;

    void ShowVictory(bool tutorial_i) { tutorial = tutorial_i; }
};
