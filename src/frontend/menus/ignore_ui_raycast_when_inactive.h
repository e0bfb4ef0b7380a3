#pragma once

#include "platform/ui/pointer.h"

// Lets the pointer hit its element only while that is active.
class IgnoreUiRaycastWhenInactive : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2) const override { return gameObject().ActiveInHierarchy(); }
};
