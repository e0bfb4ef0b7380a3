#pragma once

#include "platform/graphics/drawable.h"
#include "platform/graphics/sprite.h"

// Shows a sprite, centred on its object.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite picture = {}, Vec2 extent = {1, 1}) : sprite(picture), size(extent) {}

    Sprite sprite;
    Vec2 size;  // in the object's own units

    void Draw(Painter& painter) override;
};
