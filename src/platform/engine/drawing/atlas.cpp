/*
 * Finds each bitmap a place on a texture and uploads it there. Small ones get a clear rim and go
 * side by side on a shelf of about their height; new shelves stack down the latest page until a
 * fresh page is needed. The spot returned leaves out the rim.
 */
#include "platform/engine/drawing/atlas.h"

namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = kPageSide / 2;

void Upload(SDL_Texture* texture, int left, int top, const Bitmap& bitmap) {
    const SDL_Rect place{left, top, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &place, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

AtlasSpot Atlas::Add(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
        SDL_Texture* own = NewTexture(bitmap.width, bitmap.height);
        Upload(own, 0, 0, bitmap);
        return {own, {{0, 0}, {1, 1}}};
    }
    // A clear rim keeps the neighbours from bleeding in.
    const Bitmap rimmed = bitmap.Padded(1);
    Shelf& shelf = ShelfFor(rimmed.width, rimmed.height);
    Upload(shelf.page, shelf.used, shelf.top, rimmed);
    // Steps over the rim: a 30 by 20 bitmap takes 32 by 22, and on a fresh page its uv runs across
    // from 1/1024 to 31/1024.
    const Vec2 corner(shelf.used + 1, shelf.top + 1);
    shelf.used += rimmed.width;
    return {shelf.page, {corner / kPageSide, (corner + Vec2(bitmap.width, bitmap.height)) / kPageSide}};
}

SDL_Texture* Atlas::NewTexture(int width, int height) {
    pixelsHeld_ += static_cast<std::size_t>(width) * height;
    return textures_.emplace_back(MakeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, width, height)).get();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        // Bounds the height wasted: a height of 20 accepts shelves from 20 to 30.
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (snug && shelf.used + width <= kPageSide) return shelf;
    }
    // With no shelf yet, this counts as a full page, so the test below makes the first one.
    const int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + height > kPageSide) return shelves_.emplace_back(Shelf{NewTexture(kPageSide, kPageSide), 0, height});
    return shelves_.emplace_back(Shelf{shelves_.back().page, top, height});
}
