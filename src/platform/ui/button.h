#pragma once

#include "platform/event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

// A widget that the player operates. While it is not interactable it ignores the pointer and looks grey.
class Control : public Component, public PointerListener, public BrushModifier {
public:
    bool interactable = true;

protected:
    void Modify(Brush& view) const override;
};

// A control that is clicked. It sinks under the finger, without its object being moved.
class Button : public Control {
public:
    bool sinks = true;
    Event<> onClick;

    void OnPointerDown(const PointerEvent&) override { held_ = interactable; }
    void OnPointerUp(const PointerEvent&) override { held_ = false; }
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnDisable() override;
    void LateUpdate() override;
    void Modify(Brush& view) const override;

    bool held_ = false;
    float sunk_ = 0;
};
