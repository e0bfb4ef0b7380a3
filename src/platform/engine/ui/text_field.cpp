/*
 * Edits a UTF-8 value from the frame's keystrokes while the field has focus, then copies it to the
 * label, placeholder and caret late in the frame. Focus is one slot shared by the fields, so
 * focusing one takes it from another.
 */
#include "platform/ui/text_field.h"

#include "platform/engine/text/utf8.h"
#include "platform/input.h"
#include "platform/per_engine.h"

namespace {

constexpr Singleton<TextField> kFocused;

// Bytes of the form 10xxxxxx continue a character, so counting the others counts characters.
bool StartsACharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

void TextField::SetValue(std::string value) {
    if (std::exchange(value_, value) != value) onValueChanged.Raise(value_);
}

void TextField::Focus() {
    kFocused.Set(this);
}

bool TextField::Focused() const {
    return interactable && kFocused == this;
}

void TextField::Update() {
    for (const Input::Keystroke& keystroke : Input::Keystrokes()) {
        // Tested for each keystroke, as a handler raised by the one before may have moved the
        // focus or stopped the field.
        if (!Running() || !Focused()) return;
        std::string text = value_;
        if (keystroke.key == Input::Key::enter) {
            onSubmit.Raise();
        } else if (keystroke.key == Input::Key::backspace) {
            while (!text.empty() && !StartsACharacter(text.back())) text.pop_back();
            // The continuation bytes are gone, and this drops the lead. On empty text the length
            // wraps to the largest value, and substr still returns an empty string.
            SetValue(text.substr(0, text.size() - 1));
        } else if (keystroke.character >= ' ' && std::ranges::count_if(text, StartsACharacter) < maxCharacters) {
            AppendCharacter(text, keystroke.character);
            SetValue(text);
        }
    }
}

void TextField::LateUpdate() {
    label->style.richText = false;
    label->text = value_;
    if (placeholder) placeholder->SetActive(value_.empty());
    if (!caret) return;
    // Measured after the label has its new text, or the caret would trail by a frame.
    const Rect bounds = label->TextBounds();
    caret->gameObject().SetLocalPosition({bounds.max.x + caret->Box().Size().x, bounds.Centre().y});
    // Lit for 0.6 of each second, on unscaled time so that it blinks even while game time stands
    // still.
    caret->SetEnabled(Focused() && std::fmod(Time::UnscaledSinceLaunch(), 1) < 0.6);
}
