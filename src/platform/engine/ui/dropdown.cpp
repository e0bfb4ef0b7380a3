/*
 * Builds the entries afresh at each accepted click, then shows the popup. Choosing an entry hides
 * it and sets the value, which updates the caption before subscribers hear of it.
 */
#include "platform/ui/dropdown.h"

#include "platform/text_format.h"

void Dropdown::SetValue(int index) {
    // The lower bound is applied last, so an empty list gives 0, not -1. With three options, 7
    // becomes 2.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(value_, index) == index) return;
    ShowCaption();
    onValueChanged.Raise(value_);
}

void Dropdown::ShowCaption() {
    // The value is 0 even without options, where at() would throw.
    if (caption && !options.empty()) caption->text = options.at(value_);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!interactable) return;
    list->DestroyChildren();
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        GameObject& entry = Instantiate(item, *list);
        entry.SetName(Text(gameObject().Name(), "Option", index));
        entry.GetInChildren<Label>()->text = options[index];
        entry.Get<Button>()->onClick.Subscribe(this, [this, index] {
            // Closed first, so that handlers of the change find the popup already hidden.
            Close();
            SetValue(index);
        });
    }
    popup->SetActive(true);
}

void Dropdown::Close() {
    popup->SetActive(false);
}
