#pragma once

#include <span>

#include "platform/engine/drawing/draw_list.h"
#include "platform/ui/pointer.h"

// Turns the pointer's presses, moves and releases into events for the listeners under it.
class PointerRouter {
public:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    static void Wheel(Vec2 point, float notches);

    // The object that a press at `point` would go to.
    static GameObject* PressTarget(std::span<const DrawItem> shown, Vec2 point);

private:
    Vec2 pressPosition_;
    Ref<GameObject> pressed_;
    Ref<GameObject> dragged_;
    bool dragging_ = false;
};
