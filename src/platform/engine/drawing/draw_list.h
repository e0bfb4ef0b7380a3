#pragma once

#include <map>
#include <vector>

#include "platform/engine/drawing/painter.h"
#include "platform/graphics/drawable.h"

class Mask;

struct DrawItem {
    Drawable* drawable;
    Brush brush;
    const Mask* mask;  // the nearest above it, if any
};

// Puts all that shows in order, for drawing it and for finding what lies under the pointer.
class DrawList {
public:
    // The running drawables that sort by themselves, by age.
    std::map<std::uint64_t, Drawable*> roots;

    // From back to front; good until the scene next changes in any way.
    const std::vector<DrawItem>& Collect();

private:
    void AddTree(const GameObject& object, Brush view, const Mask* mask);
    void Add(Drawable& drawable, Brush view, const Mask* mask);

    std::vector<Drawable*> sorted_;
    std::vector<DrawItem> items_;
};
