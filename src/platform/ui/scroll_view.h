#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

// Lets its content be dragged, flung and wheeled behind its own rectangle. The content is a child, and rests at the
// anchored position (0, 0).
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(float notches) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    Vec2 LocalPoint(Vec2 screenPoint) const;
    // How far `position` lies beyond the content's range.
    Vec2 Overshoot(Vec2 position) const;

    bool dragging_ = false;
    Vec2 grip_;  // from the content's position to the pointer
    Vec2 lastPosition_;
    Vec2 velocity_;
};
