#pragma once

#include <string>

#include "platform/engine/drawing/bitmap.h"
#include "platform/geometry.h"

// An SVG file, read and checked.
struct SpriteAsset {
    explicit SpriteAsset(const std::string& spriteName);

    // `scale` is pixels a unit; it is moved to the nearest that makes the width a whole number.
    Bitmap Rasterise(float& scale) const;

    std::string name;
    std::string svg;
    Vec2 size;
    // The nine-slice borders, from the root's data-slice="LEFT TOP RIGHT BOTTOM".
    Vec2 sliceLeftTop;
    Vec2 sliceRightBottom;
};
