/*
 * Holds what lasts between frames for drawing a scene: the batch, the picture cache and the mask
 * layers.
 */
#pragma once

#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/drawing/picture_cache.h"

// Draws the current engine's scene with one SDL renderer.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    void Draw();

private:
    void DrawBackground();
    void DrawItems(std::span<const DrawItem> items);
    void DrawMasked(std::span<const DrawItem> items);
    void Lay(const Texture& layer, SDL_BlendMode blend, const Rect& area);
    void StartLayer(Texture& layer);

    SDL_Renderer* renderer_;
    Batch batch_;
    PictureCache pictures_;
    // Keeps references to the batch and the cache, so it must be declared after both.
    Painter painter_;
    Vec2 windowSize_;
    Texture maskedLayer_{nullptr, &SDL_DestroyTexture};
    Texture shapeLayer_{nullptr, &SDL_DestroyTexture};
};
