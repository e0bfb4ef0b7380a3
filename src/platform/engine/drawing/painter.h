#pragma once

#include <span>

#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"

class Batch;
class PictureCache;
struct PlacedGlyph;

// How a drawable reaches the screen, after all that stands above it in the tree has had its say.
struct Brush {
    Affine toScreen;  // from the drawable's own space to pixels
    Color tint;
    float grey = 0;
    Rect clip;  // pixels

    bool Shows(const Rect& rect) const { return tint.a > 0 && !toScreen.Bounds(rect).Intersection(clip).Empty(); }
};

// The part of a picture that shows.
struct Portion {
    Rect window{{0, 0}, {1, 1}};  // fractions of the rectangle, from its lower left corner
    float sweep = 1;              // the fraction of a turn, from twelve o'clock; negative is anticlockwise
};

struct SpriteStroke {
    Sprite sprite;
    Rect rect;
    Affine placement;  // from the space of `rect` to the drawable's
    Color color;
    const Material* material = nullptr;
    bool additive = false;
    float sliceScale = 0;  // above 0: nine-slice, with the borders this many times their size in the file
    Portion portion;
};

// What drawables draw with, in their own space.
class Painter {
public:
    Painter(Batch& batch, PictureCache& pictures) : batch_(batch), pictures_(pictures) {}

    Brush brush;

    void DrawSprite(const SpriteStroke& stroke);
    void DrawLine(std::span<const Vec2> points, bool loop, float pixelsWide);
    // `thickening` is in ems. `color` stands in for the brush's tint.
    void DrawGlyph(const PlacedGlyph& glyph, Vec2 offset, float thickening, Color color);

private:
    Batch& batch_;
    PictureCache& pictures_;
};
