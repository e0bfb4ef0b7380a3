/*
 * Keeps the draw list's roots in step with the drawables that run and sort by themselves, and
 * draws sprites and lines through the painter.
 */
#include "platform/graphics/drawable.h"

#include "platform/engine/drawing/draw_list.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/per_engine.h"
#include "platform/ui/canvas.h"

bool Drawable::SortsByItself() const {
    return !gameObject().GetInParent<Canvas>();
}

void Drawable::Register() {
    const bool belongs = Running() && SortsByItself();
    // Goes on only when the answer differs from the last one, so repeated calls are harmless.
    if (std::exchange(registered_, belongs) == belongs) return;
    auto& roots = PerEngine<DrawList>().roots;
    if (belongs) {
        roots[Serial()] = this;
    } else {
        roots.erase(Serial());
    }
}

void SpriteRenderer::Draw(Painter& painter) {
    painter.DrawSprite({.sprite = sprite, .rect = Rect::Around({}, size), .material = &material});
}

void LineRenderer::Draw(Painter& painter) {
    // The width follows the world's scale alone: the object's own scale moves the points but does
    // not thicken the line.
    painter.DrawLine(points, loop, width * Screen::FromWorld().Scale().x);
}
