/*
 * Turns the image's settings into a single sprite stroke: the box, narrowed to the sprite's
 * proportions if asked, and the fill amount as a window or a sweep.
 */
#include "platform/ui/image.h"

#include "platform/engine/drawing/painter.h"

void Image::Draw(Painter& painter) {
    SpriteStroke stroke{.sprite = sprite, .rect = Box(), .material = &material, .sliceScale = sliceScale};
    if (preserveAspect) {
        // The smaller ratio wins: a 50 by 50 sprite in a 200 by 100 box has ratios 4 and 2, so it
        // is drawn 100 by 100, centred.
        const Vec2 room = stroke.rect.Size() / sprite.Size();
        stroke.rect = Rect::Around(stroke.rect.Centre(), sprite.Size() * std::min(room.x, room.y));
    }
    const float amount = Clamp01(fillAmount);
    switch (fill) {
        case Fill::fromLeft: stroke.portion.window.max.x = amount; break;
        case Fill::fromBottom: stroke.portion.window.max.y = amount; break;
        case Fill::clockwise: stroke.portion.sweep = amount; break;
        case Fill::anticlockwise: stroke.portion.sweep = -amount; break;
    }
    // A partial sweep in either direction gives up slicing; a full one keeps it.
    if (std::abs(stroke.portion.sweep) < 1) stroke.sliceScale = 0;
    painter.DrawSprite(stroke);
}
