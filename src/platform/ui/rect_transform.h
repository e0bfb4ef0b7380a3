#pragma once

#include "platform/scene/component.h"

// Gives an object a rectangle that hangs from its parent's. The anchors are fractions of the parent's rectangle; the
// pivot is a fraction of its own, and is where the object's position lies. Moving the object moves the rectangle.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    // How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);

    // From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    // In the object's own space.
    Rect LocalRect() const { return {-size_ * pivot_, size_ - size_ * pivot_}; }

private:
    friend class GameObject;

    void Attached();
    Rect AnchorRect() const;
    // Sizes the rectangle and moves the object to it.
    void Place();
    void PlaceChildren();
    // Moves the rectangle to the object.
    void FollowObject();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;
    Vec2 size_;
};
