#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

// The part of the window that the game fills. Screen points are window pixels from the top left.
namespace Screen {

// All of the window, but for a border at each side when it is wider than 9:16.
Rect Viewport();
inline Vec2 Size() {
    return Viewport().Size();
}

// Through the main camera, or from the origin in a scene that has none.
Affine FromWorld();
inline Vec2 ToWorld(Vec2 screenPoint) {
    return FromWorld().Inverse() * screenPoint;
}

}  // namespace Screen

// Looks at the world from above its object.
class Camera : public Component {
public:
    static constexpr float kUsualSize = 5.4f;

    float orthographicSize = kUsualSize;  // half the height of the view, in world units
    Color background = kBlack;

    // The oldest active one.
    static Ref<Camera> Main();
};
