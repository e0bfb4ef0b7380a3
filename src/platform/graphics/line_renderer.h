#pragma once

#include <vector>

#include "platform/graphics/drawable.h"

// Draws a line through points of its object's own space.
class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;
    float width = 0.05f;  // world units, whatever the object's scale
    bool loop = false;

    void Draw(Painter& painter) override;
};
