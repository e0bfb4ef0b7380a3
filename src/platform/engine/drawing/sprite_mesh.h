#pragma once

#include "platform/engine/drawing/painter.h"
#include "platform/engine/drawing/picture_cache.h"

// Spreads a sprite over a stroke's rectangle: whole, nine-sliced or in part.
class SpriteMesh {
public:
    SpriteMesh(const SpriteStroke& stroke, const Brush& brush, Batch& batch);

    // How large one unit of the sprite comes out on the screen.
    float PixelsPerUnit() const;
    void Paint(const Picture& picture, SDL_Color color) const;

private:
    // One axis of the sprite. Its borders are scaled by `borderScale`; its middle takes the length that is left.
    struct Axis {
        float size;
        float firstBorder;
        float lastBorder;
        float length;
        float borderScale;

        // From the sprite's units to the rectangle's and back, both counted from the left or the top.
        float ToRect(float unit) const;
        float ToSprite(float distance) const;
    };

    SDL_Vertex Vertex(const Picture& picture, Vec2 unit, SDL_Color color) const;
    void PaintSweep(const Picture& picture, SDL_Color color) const;

    const SpriteStroke& stroke_;
    const Brush& brush_;
    Batch& batch_;
    Axis x_;
    Axis y_;
};
