#pragma once

#include "platform/ui/pointer.h"

// Lets the pointer hit its element only while that is active. No scene of the game makes it.
class IgnoreUiRaycastWhenInactive : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2) const override { return gameObject().ActiveInHierarchy(); }
};
