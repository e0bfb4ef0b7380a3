#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

// One choice among a few texts, picked from a list that a click opens.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Label> caption;
    Ref<GameObject> popup;  // inactive until opened
    Ref<GameObject> list;   // at or below the popup; gets an item for each option
    Template item;          // a button with a label on or below it
    Event<int> onValueChanged;

    int Value() const { return value_; }
    // An index beyond the options means the nearest.
    void SetValue(int index);
    void Close();

    void OnPointerClick(const PointerEvent&) override;

private:
    void Start() override { ShowCaption(); }
    void ShowCaption();

    int value_ = 0;
};
