/*
 * Works out which part of the window shows the game and how world positions map to its pixels.
 */
#include "platform/graphics/camera.h"

#include "platform/engine/drawing/window_size.h"
#include "platform/per_engine.h"
#include "platform/scene/search.h"

Ref<Camera> Camera::Main() {
    return FindByType<Camera>();
}

Rect Screen::Viewport() {
    constexpr float kWidestRatio = 9.f / 16;
    const Vec2 window = PerEngine<WindowSize>().pixels;
    // A wide window gets bars at its sides: 1920 by 1080 gives a width of 608, starting at 656.
    // Whole numbers keep the edges on pixels.
    const float width = std::min(window.x, std::ceil(window.y * kWidestRatio));
    const float left = std::floor((window.x - width) / 2);
    return {{left, 0}, {left + width, window.y}};
}

Affine Screen::FromWorld() {
    const Camera* camera = Camera::Main();
    const Rect viewport = Viewport();
    // The camera's size is half the height in view: 5 units in 1080 pixels make 108 pixels per
    // unit.
    const float pixelsPerUnit = viewport.Size().y / 2 / (camera ? camera->orthographicSize : Camera::kUsualSize);
    // The vertical scale is negative because the window counts downwards.
    const Affine lens = Affine::Of(viewport.Centre(), 0, {pixelsPerUnit, -pixelsPerUnit});
    if (!camera) return lens;
    return lens * Affine::Of(camera->gameObject().Position(), camera->gameObject().Rotation()).Inverse();
}
