#pragma once

#include <SDL_render.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// Every colour is multiplied by its opacity beforehand, so laying over and adding light are one blend mode.
SDL_BlendMode BlendMode(SDL_BlendFactor source, SDL_BlendFactor destination);
inline SDL_BlendMode BlendOver() {
    return BlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}
SDL_Color VertexColor(Color color, bool additive = false);
Texture MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height);

// Gathers triangles and hands them to the renderer in as few calls as it can.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A convex polygon, or any fan about its first vertex. No texture means plain colour.
    void AddFan(SDL_Texture* texture, const Rect& clip, std::span<const SDL_Vertex> vertices);
    void Flush();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    Rect clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};
