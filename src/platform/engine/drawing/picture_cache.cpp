/*
 * Finds or makes the picture for a sprite or glyph at a given size and effect. Sizes and amounts
 * are rounded to steps, which form the key, so nearby requests share one picture. On a miss the
 * source is rasterised, altered and put in the atlas. References stay good until BeginFrame clears
 * the cache.
 */
#include "platform/engine/drawing/picture_cache.h"

#include "platform/engine/drawing/sprite_asset.h"
#include "platform/engine/text/font_face.h"

namespace {

constexpr float kSmallestSide = 24;
constexpr float kLargestSide = 2900;
constexpr float kPixelBudget = 26e6;  // at a density of 1
constexpr float kOutlineSteps = 100;
constexpr float kBurnSteps = 16;
constexpr float kGlowDepth = 0.2f;

// The first step that is large enough, give or take a rounding error.
int StepFor(float factor) {
    // A factor of 1 gives step 0, and 1.1 gives step 1, which is 1.41. Without the allowance, a
    // factor a hair above 1 would also jump to step 1.
    return static_cast<int>(std::ceil(2 * std::log2(factor) - 0.05f));
}

float FactorOf(int step) {
    return std::exp2(step / 2.f);
}

}  // namespace

void PictureCache::BeginFrame(float density) {
    // The budget grows with the square of the density, as the pictures do: 26 million pixels at 1
    // and 104 million at 2. The floor of 0.45 stops it shrinking too far at low densities.
    if (density == density_ && atlas_.PixelsHeld() < kPixelBudget * std::max(density * density, 0.45f)) return;
    density_ = density;
    // Pictures refer to places in the atlas, so the two must be emptied together.
    pictures_.clear();
    atlas_.Clear();
}

const Picture& PictureCache::OfSprite(const SpriteAsset& sprite, float pixelsPerUnit, Effect effect, float amount) {
    const float side = std::max(sprite.size.x, sprite.size.y);
    // The clamp applies to the longer side: a sprite 100 units long wanted at 0.1 pixels a unit is
    // made at 0.24, or 24 pixels.
    const int sizeStep = StepFor(std::clamp(pixelsPerUnit, kSmallestSide / side, kLargestSide / side) / density_);
    const float amountSteps = effect == Effect::burn ? kBurnSteps : kOutlineSteps;
    const Key key{&sprite, static_cast<int>(effect), sizeStep, RoundToInt(amount * amountSteps)};
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;

    float scale = density_ * FactorOf(sizeStep);
    // Rasterise adjusts the scale to fit a whole width, and the extent below must use the adjusted
    // value.
    Bitmap bitmap = sprite.Rasterise(scale);
    const float halfSide = std::min(bitmap.width, bitmap.height) / 2.f;
    // The amount is taken back from the key, so the picture does not depend on which request came
    // first. A burn of 0.33 is step 5 and is drawn as 0.3125.
    amount = key.amountStep / amountSteps;
    // An outline grows outwards, so the bitmap needs room around it. The extent then starts at
    // negative units.
    const int margin = effect == Effect::outline ? static_cast<int>(amount * halfSide) + 2 : 0;
    switch (effect) {
        case Effect::none: break;
        case Effect::grey: bitmap = Greyed(std::move(bitmap)); break;
        case Effect::outline: bitmap = Thickened(bitmap.Padded(margin), amount * halfSide); break;
        case Effect::glow: bitmap = InnerGlow(bitmap, 2 * kGlowDepth * halfSide); break;
        case Effect::burn: bitmap = Burnt(std::move(bitmap), amount); break;
    }
    const Vec2 corner(-margin, -margin);
    return pictures_[key] = {atlas_.Add(bitmap),
                             {corner / scale, (corner + Vec2(bitmap.width, bitmap.height)) / scale}};
}

const Picture& PictureCache::OfGlyph(FontFace& face, char32_t character, float pixelsPerEm, float thickening) {
    // Small text is rasterised larger than it shows, which keeps it even between pixels.
    constexpr float kOversampling = 1.4f;
    constexpr float kOversampledUpTo = 48;
    constexpr float kLargestEm = 512;
    // A wanted 20 pixels becomes 28, 40 becomes 48, and 60 stays as it is. The step then rounds
    // up, so 28 is rasterised at 32.
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * kOversampling, kOversampledUpTo));
    const Key key{&face, static_cast<int>(character), StepFor(std::clamp(wanted, kSmallestSide / 2, kLargestEm)),
                  RoundToInt(thickening * kOutlineSteps)};
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;

    const int em = RoundToInt(FactorOf(key.sizeStep));
    const float radius = key.amountStep / kOutlineSteps * em;
    const int margin = static_cast<int>(radius) + 1;
    const auto [ink, inkCorner] = face.Rasterise(character, em);
    const Bitmap bitmap = radius > 0 ? Thickened(ink.Padded(margin), radius) : ink.Padded(margin);
    const Vec2 corner = inkCorner - Vec2(margin, margin);
    return pictures_[key] = {atlas_.Add(bitmap), {corner / em, (corner + Vec2(bitmap.width, bitmap.height)) / em}};
}
