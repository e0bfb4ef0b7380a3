#pragma once

#include "platform/ui/layout_group.h"

// Where a widget lies in its parent. In those named after a point of the parent, `position` leads from that point to
// the widget's centre.
struct Place {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 pivot{0.5f, 0.5f};

    static Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, position, size}; }
    static Place Centre(Vec2 position, Vec2 size) { return At({0.5f, 0.5f}, position, size); }
    static Place Top(Vec2 position, Vec2 size) { return At({0.5f, 1}, position, size); }
    static Place Bottom(Vec2 position, Vec2 size) { return At({0.5f, 0}, position, size); }
    static Place Left(Vec2 position, Vec2 size) { return At({0, 0.5f}, position, size); }
    static Place Right(Vec2 position, Vec2 size) { return At({1, 0.5f}, position, size); }
    static Place TopLeft(Vec2 position, Vec2 size) { return At({0, 1}, position, size); }
    static Place TopRight(Vec2 position, Vec2 size) { return At({1, 1}, position, size); }
    // For a member of a layout group.
    static Place Sized(Vec2 size) { return Centre({}, size); }

    // All of the parent but for a margin.
    static Place Fill(Padding margin = {}) {
        const Vec2 lowerLeft{margin.left, margin.bottom}, upperRight{margin.right, margin.top};
        return {{0, 0}, {1, 1}, (lowerLeft - upperRight) / 2, -(lowerLeft + upperRight)};
    }
    static Place Fill(float margin) { return Fill({margin, margin, margin, margin}); }
    // The parent's whole width, flush with its edge at the anchored position (0, 0).
    static Place AlongTop(float height) { return {{0, 1}, {1, 1}, {}, {0, height}, {0.5f, 1}}; }
    static Place AlongBottom(float height) { return {{0, 0}, {1, 0}, {}, {0, height}, {0.5f, 0}}; }

    // Gives the object a rectangle there.
    RectTransform& ApplyTo(GameObject& object) const {
        auto& rect = object.GetOrAdd<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        return rect;
    }
};
