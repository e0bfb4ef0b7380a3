#pragma once

#include "platform/scene.h"

// Makes a message in the world rise and vanish.
class SysAutoShade : public Component {
private:
    void Start() override;
};
