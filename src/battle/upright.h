#pragma once

#include "platform/scene.h"

// Keeps its object level on the screen, however its parent turns.
class Upright : public Component {
    void LateUpdate() override { gameObject().SetRotation(0); }
};
