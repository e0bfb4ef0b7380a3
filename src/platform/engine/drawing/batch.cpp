/*
 * Makes the textures and colours that drawing shares, and gathers triangles into batches. AddFan
 * collects them while texture and clip stay the same and flushes when either changes, which keeps
 * the drawing order. The last batch waits until someone calls Flush.
 */
#include "platform/engine/drawing/batch.h"

#include <stdexcept>

#include "platform/text_format.h"

SDL_BlendMode BlendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Color VertexColor(Color color, bool additive) {
    const float opacity = Clamp01(color.a) * 255;
    const auto channel = [&](float value) { return static_cast<Uint8>(Clamp01(value) * opacity + 0.5f); };
    // The opacity is multiplied in here: red 1 at opacity 0.5 gives 128 for both red and alpha. An
    // additive colour has alpha 0, so BlendOver keeps all that lies beneath and adds the light to
    // it.
    return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

Texture MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), &SDL_DestroyTexture);
    if (!texture) throw std::runtime_error(Text("cannot make a texture of ", width, 'x', height, ": ", SDL_GetError()));
    SDL_SetTextureBlendMode(texture.get(), BlendOver());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Batch::AddFan(SDL_Texture* texture, const Rect& clip, std::span<const SDL_Vertex> vertices) {
    // What is gathered so far belongs to the old texture and clip, so it must go out before they
    // are replaced.
    if (texture != texture_ || clip != clip_) Flush();
    texture_ = texture;
    clip_ = clip;
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Each triangle joins the first vertex to two neighbours: four vertices give 0 1 2 and 0 2 3.
    // Fewer than three give none.
    for (int corner = first + 2; corner < static_cast<int>(vertices_.size()); ++corner) {
        indices_.insert(indices_.end(), {first, corner - 1, corner});
    }
}

void Batch::Flush() {
    if (indices_.empty()) return;
    // Rounds the edges rather than the size, so clips that share an edge still meet without a gap
    // or an overlap.
    const int left = RoundToInt(clip_.min.x), top = RoundToInt(clip_.min.y);
    const SDL_Rect clip{left, top, RoundToInt(clip_.max.x) - left, RoundToInt(clip_.max.y) - top};
    // A clip that rounds to nothing hides its triangles, so they are dropped without a draw call.
    if (!SDL_RectEmpty(&clip)) {
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}
