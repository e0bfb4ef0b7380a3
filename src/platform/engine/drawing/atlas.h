#pragma once

#include <vector>

#include "platform/engine/drawing/batch.h"
#include "platform/engine/drawing/bitmap.h"

// Where a bitmap lies on a texture.
struct AtlasSpot {
    SDL_Texture* texture = nullptr;
    Rect uv;
};

// Packs bitmaps on shared textures, shelf by shelf; a large one gets a texture of its own.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    AtlasSpot Add(const Bitmap& bitmap);
    std::size_t PixelsHeld() const { return pixelsHeld_; }
    void Clear() { *this = Atlas(renderer_); }

private:
    struct Shelf {
        SDL_Texture* page;
        int top;
        int height;
        int used = 0;
    };

    SDL_Texture* NewTexture(int width, int height);
    Shelf& ShelfFor(int width, int height);

    SDL_Renderer* renderer_;
    std::vector<Texture> textures_;
    std::vector<Shelf> shelves_;
    std::size_t pixelsHeld_ = 0;
};
