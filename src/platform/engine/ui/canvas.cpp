/*
 * Lays a screen-space canvas over the main camera's view, with a fixed width in units and a height
 * that follows the viewport's shape, and gives graphics the box they draw in.
 */
#include "platform/ui/canvas.h"

#include "platform/graphics/camera.h"

void Canvas::FitToScreen() {
    if (space_ != Space::screen) return;
    const Rect viewport = Screen::Viewport();
    const float pixelsPerUnit = viewport.Size().x / kWidth;
    const Camera* camera = Camera::Main();
    // Canvas units to world units: at 2 pixels to a canvas unit and 100 to a world unit, the scale
    // is 0.02.
    const float scale = pixelsPerUnit / Screen::FromWorld().Scale().x;

    GameObject& object = gameObject();
    auto& rect = object.GetOrAdd<RectTransform>();
    if (const Vec2 size{kWidth, viewport.Size().y / pixelsPerUnit}; size != rect.Size()) rect.SetSize(size);
    object.SetPosition(camera ? camera->gameObject().Position() : Vec2{});
    object.SetRotation(camera ? camera->gameObject().Rotation() : 0);
    object.SetLocalScale({scale, scale});
}

// An object without a rectangle gets an empty box at its origin.
Rect Graphic::Box() const {
    const RectTransform* rect = gameObject().RectOrNull();
    return rect ? rect->LocalRect() : Rect{};
}
