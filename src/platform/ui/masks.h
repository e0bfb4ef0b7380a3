#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

// What lies below shows, and takes the pointer, only inside this object's rectangle.
class RectMask : public Component, public BrushModifier {
    void Modify(Brush& view) const override;
};

// What lies below shows only inside the shape of this object's graphic; or, where its material says so, only outside.
class Mask final : public Component {
public:
    bool showMaskGraphic = false;
};

// Fades its object and all below as one.
class CanvasGroup : public Component, public BrushModifier, public RaycastFilter {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const override { return blocksRaycasts; }

private:
    void Modify(Brush& view) const override;
};
