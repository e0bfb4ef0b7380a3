#pragma once

#include "platform/scene.h"

// The lobby's connection to the room service.
class NetworkController : public Component {
public:
    bool connectionSuccess = false;
};
