#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"

// A value from 0 to 1 along its rectangle's width. Without a handle it is a progress bar, and takes no input.
class Slider : public Control, public DragListener {
public:
    Ref<Image> fill;
    Ref<RectTransform> handle;  // a child
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    // Puts the fill and the handle where the value is.
    void Show();

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }

    float value_ = 0;
};
