#pragma once

#include <limits>
#include <vector>

#include "platform/ui/rect_transform.h"

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Sets its active children in rows, from the top left, each at its own size. It acts only when the children, their
// sizes or its own settings have changed, so a child may be moved in between.
class LayoutGroup : public Component {
public:
    Padding padding;
    Vec2 spacing;
    Vec2 alignment{0.5f, 0.5f};  // (0, 0) is the lower left corner
    // Takes the size of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;

    // Now, rather than at the end of the frame.
    void Arrange();

protected:
    explicit LayoutGroup(std::size_t columns) : columns_(columns) {}

private:
    void LateUpdate() override { Arrange(); }
    std::vector<RectTransform*> Members() const;
    // Everything that the arrangement depends on.
    std::vector<double> Inputs(const std::vector<RectTransform*>& members) const;

    std::size_t columns_;
    std::vector<double> arrangedFor_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(std::numeric_limits<int>::max()) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    explicit GridLayoutGroup(std::size_t columns) : LayoutGroup(columns) {}
};
