#pragma once

#include <map>

#include "platform/engine/drawing/atlas.h"

class FontFace;
struct SpriteAsset;

// A rasterised sprite or glyph.
struct Picture {
    AtlasSpot spot;
    Rect extent;  // what it covers, y down: in a sprite's units from its top left, or in ems from a glyph's origin

    Vec2 Uv(Vec2 point) const { return spot.uv.At((point - extent.min) / extent.Size()); }
};

enum class Effect { none, grey, outline, glow, burn };

// Rasterises each picture once for each size at which it shows. Sizes come in steps of a factor √2 from the window's
// density, so what is drawn at its natural size on a canvas is exact to the pixel and nothing is ever enlarged.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : atlas_(renderer) {}

    // `density` is pixels a canvas unit. Starts afresh when that has changed or too much has piled up.
    void BeginFrame(float density);

    // `amount` is the outline's width or the burn's progress, as in `Material`.
    const Picture& OfSprite(const SpriteAsset& sprite, float pixelsPerUnit, Effect effect, float amount = 0);
    // `thickening` is in ems.
    const Picture& OfGlyph(FontFace& face, char32_t character, float pixelsPerEm, float thickening);

private:
    struct Key {
        const void* source;
        int variant;
        int sizeStep;
        int amountStep;
        auto operator<=>(const Key&) const = default;
    };

    Atlas atlas_;
    std::map<Key, Picture> pictures_;
    float density_ = 0;
};
