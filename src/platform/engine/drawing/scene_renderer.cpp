/*
 * Draws one frame: the background, then the collected items in order. Neighbouring items are
 * grouped into runs that share a mask and a way of using it. Runs without a mask go straight to
 * the window; the others are composed on two window-sized layers first. All geometry passes
 * through one batch, which is flushed before the render target changes, or waiting geometry would
 * land on the wrong target.
 */
#include "platform/engine/drawing/scene_renderer.h"

#include "platform/engine/drawing/window_size.h"
#include "platform/graphics/camera.h"
#include "platform/per_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/masks.h"

namespace {

constexpr Color kBorder = Color::Hex(0x121a10);

void Clear(SDL_Renderer* renderer, Color color) {
    const SDL_Color bytes = VertexColor(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(renderer);
}

bool CutOut(const DrawItem& item) {
    return item.drawable->material.stencilComp == Material::kStencilNotEqual;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), batch_(renderer), pictures_(renderer), painter_(batch_, pictures_) {
    // SDL blends geometry without a texture by the renderer's own draw mode, so it is set once
    // here.
    SDL_SetRenderDrawBlendMode(renderer, BlendOver());
}

void SceneRenderer::Draw() {
    // The layers are as large as the window, so a new size drops them and StartLayer makes them
    // again when next needed.
    if (const Vec2 size = PerEngine<WindowSize>().pixels; std::exchange(windowSize_, size) != size) {
        maskedLayer_.reset();
        shapeLayer_.reset();
    }
    // This may empty the atlas, so it has to come before the first picture of the frame is asked
    // for.
    pictures_.BeginFrame(Screen::Size().x / Canvas::kWidth);
    DrawBackground();

    const auto& items = PerEngine<DrawList>().Collect();
    for (auto first = items.begin(); first != items.end();) {
        const auto last = std::find_if(first, items.end(), [&](const DrawItem& item) {
            // Only neighbours are joined, which keeps the order from back to front. Items with
            // masks none, none, A, A, none make three runs. Cutting out matters just under a mask,
            // so it does not split the other runs.
            return item.mask != first->mask || (item.mask && CutOut(item) != CutOut(*first));
        });
        first->mask ? DrawMasked({first, last}) : DrawItems({first, last});
        first = last;
    }
}

void SceneRenderer::DrawBackground() {
    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->background : kBlack;
    const Rect viewport = Screen::Viewport();
    if (viewport.Size() == windowSize_) return Clear(renderer_, background);
    Clear(renderer_, kBorder);
    // The viewport is already in pixels, so the brush keeps its default transform.
    painter_.brush = {.tint = background, .clip = viewport};
    painter_.DrawSprite({.rect = viewport});
    batch_.Flush();
}

void SceneRenderer::DrawItems(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        painter_.brush = item.brush;
        item.drawable->Draw(painter_);
    }
    batch_.Flush();
}

// The items go on a layer of their own, which keeps or loses what the mask's shape covers before it joins the frame.
void SceneRenderer::DrawMasked(std::span<const DrawItem> items) {
    const GameObject& owner = items.front().mask->gameObject();
    const Rect viewport = Screen::Viewport();
    const Brush shapeBrush{.toScreen = Screen::FromWorld() * owner.ToWorld(), .clip = viewport};
    const DrawItem shape{&*owner.Get<Graphic>(), shapeBrush, nullptr};
    // The shape lies within this box, so later steps need not touch the rest of the window.
    const Rect bounds = shapeBrush.toScreen.Bounds(owner.Get<Graphic>()->Box()).Intersection(viewport);
    const bool cutOut = CutOut(items.front());

    StartLayer(shapeLayer_);
    DrawItems({&shape, 1});
    StartLayer(maskedLayer_);
    DrawItems(items);
    const SDL_BlendFactor kept = cutOut ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
    // The shape adds no colour and only scales what the layer holds. Where its alpha is 0.25, a
    // quarter of the items is kept, or three quarters when cutting out.
    Lay(shapeLayer_, BlendMode(SDL_BLENDFACTOR_ZERO, kept), bounds);
    SDL_SetRenderTarget(renderer_, nullptr);
    // Outside the bounds the layer still holds the items unmasked. A normal mask must leave them
    // out, while a cut-out must show them.
    Lay(maskedLayer_, BlendOver(), cutOut ? viewport : bounds);
}

void SceneRenderer::StartLayer(Texture& layer) {
    if (!layer) {
        layer = MakeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, RoundToInt(windowSize_.x), RoundToInt(windowSize_.y));
        SDL_SetTextureScaleMode(layer.get(), SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(renderer_, layer.get());
    // The layer still holds what an earlier run drew, so it is cleared each time.
    Clear(renderer_, kClear);
}

void SceneRenderer::Lay(const Texture& layer, SDL_BlendMode blend, const Rect& area) {
    const auto corner = [&](Vec2 at) {
        return SDL_Vertex{{at.x * windowSize_.x, at.y * windowSize_.y}, VertexColor(kWhite), {at.x, at.y}};
    };
    // The quad spans the whole window and the clip narrows it to the area, so each layer pixel
    // lands on its own place.
    const SDL_Vertex quad[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    SDL_SetTextureBlendMode(layer.get(), blend);
    batch_.AddFan(layer.get(), area, quad);
    batch_.Flush();
}
