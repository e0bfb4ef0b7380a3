#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

// The mouse or the finger, and the keyboard, as they stand in this frame. A press and its release never share a frame.
namespace Input {

bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
Vec2 PointerPosition();
Vec2 PointerInWorld();

enum class Key { character, enter, backspace, escape };

struct Keystroke {
    Key key;
    char32_t character = 0;
};

// In the order they came.
const std::vector<Keystroke>& Keystrokes();

}  // namespace Input
