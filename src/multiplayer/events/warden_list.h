#pragma once

#include "platform/scene.h"

// A live warden of an online battle, as the room's events name it.
struct WardenList {
    Ref<GameObject> warden;
    int wardenOwner = 0;
    int wardenID = 0;
};
