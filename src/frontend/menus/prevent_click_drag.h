#pragma once

#include "platform/ui/pointer.h"

// Swallows the drags that start on its element, so that they do not move a scroll view above it. No scene of the game
// makes it.
class PreventClickDrag : public Component, public DragListener {
public:
    void OnDrag(const PointerEvent&) override { MyOnDrag(); }
    void MyOnDrag() {}
};
