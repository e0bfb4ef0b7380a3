#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

// One line of text for the player to type. It has the keyboard from when it is pressed until another field is.
class TextField : public Control {
public:
    Ref<Label> label;
    Ref<GameObject> placeholder;  // shown while the text is empty
    Ref<Graphic> caret;           // a child of the label
    int maxCharacters = 32;
    Event<const std::string&> onValueChanged;
    Event<> onSubmit;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    void Focus();

    void OnPointerDown(const PointerEvent&) override { Focus(); }

private:
    void Update() override;
    void LateUpdate() override;
    bool Focused() const;

    std::string value_;
};
