/*
 * Turns queued pointer and key reports into the state that the game polls during a frame. Dispatch
 * takes reports in order, updates that state, and then tells the router of one press, release or
 * move at most. The Input functions only read what the last Dispatch left in the current engine's
 * queue.
 */
#include "platform/engine/input/input_queue.h"

#include <strings.h>

#include "platform/engine/text/utf8.h"
#include "platform/graphics/camera.h"
#include "platform/per_engine.h"

void InputQueue::Type(std::string_view utf8) {
    while (!utf8.empty()) Strike({Input::Key::character, TakeCharacter(utf8)});
}

std::optional<Input::Key> InputQueue::KeyNamed(std::string_view name) {
    using enum Input::Key;
    constexpr std::pair<const char*, Input::Key> kKeys[] = {
        {"Return", enter}, {"Enter", enter}, {"Keypad Enter", enter}, {"Backspace", backspace}, {"Escape", escape}};
    for (const auto& [known, key] : kKeys) {
        // strcasecmp needs a terminated text, which a string_view need not be, hence the copy.
        if (strcasecmp(known, std::string(name).c_str()) == 0) return key;
    }
    return std::nullopt;
}

// A frame takes at most one press or release, and a release only after the moves before it have had a frame, so that
// whoever polls the pointer sees every stage of even the quickest gesture.
void InputQueue::Dispatch() {
    pressed = released = false;
    keystrokes.clear();
    const Vec2 before = position;
    while (!waiting_.empty() && !pressed && !released) {
        const Report report = waiting_.front();
        // The release stays queued. For a press, a move and a release that arrive together, the
        // first frame takes the press, the second the move, and the third the release.
        if (report.kind == Kind::release && position != before) break;
        waiting_.pop_front();
        switch (report.kind) {
            case Kind::move: position = report.point; break;
            // A press while already held, or a release while not held, changes nothing, and the
            // loop goes on to the next report.
            case Kind::press: pressed = !std::exchange(held, true); break;
            case Kind::release: released = std::exchange(held, false); break;
            case Kind::wheel: PointerRouter::Wheel(position, report.notches); break;
            case Kind::key: keystrokes.push_back(report.keystroke); break;
        }
    }
    if (pressed) {
        // Moves taken earlier in the same frame have already set the position, so they only decide
        // where the press lands.
        router_.Press(position);
    } else if (released) {
        router_.Release(position);
    } else if (held && position != before) {
        router_.Move(position);
    }
}

bool Input::PointerPressed() {
    return PerEngine<InputQueue>().pressed;
}

bool Input::PointerHeld() {
    return PerEngine<InputQueue>().held;
}

bool Input::PointerReleased() {
    return PerEngine<InputQueue>().released;
}

Vec2 Input::PointerPosition() {
    return PerEngine<InputQueue>().position;
}

Vec2 Input::PointerInWorld() {
    return Screen::ToWorld(PointerPosition());
}

// The next Dispatch clears this list, so a caller that needs the keystrokes for longer must copy
// them.
const std::vector<Input::Keystroke>& Input::Keystrokes() {
    return PerEngine<InputQueue>().keystrokes;
}
