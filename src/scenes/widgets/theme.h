#pragma once

#include "platform/color.h"

// The game's colours.
namespace Theme {

inline constexpr Color kOutline = Color::Hex(0x1d2419);
inline constexpr Color kWood = Color::Hex(0x5b3b24);
inline constexpr Color kCream = Color::Hex(0xfff6d8);
inline constexpr Color kGold = Color::Hex(0xffd34d);
inline constexpr Color kLeaf = Color::Hex(0x8fdc46);
inline constexpr Color kMine = Color::Hex(0x00d0ff);
inline constexpr Color kTheirs = Color::Hex(0xff5a4a);
inline constexpr Color kForest = Color::Hex(0x1f4a30);
inline constexpr Color kShade = Color::Hex(0x0a140c).WithAlpha(0.66f);

// How a label looks.
struct Lettering {
    float size;
    Color color = kCream;
    bool outlined = true;
    float alignment = 0.5f;  // 0 is left, 1 is right

    constexpr Lettering Sized(float other) const { return {other, color, outlined, alignment}; }
    constexpr Lettering In(Color other) const { return {size, other, outlined, alignment}; }
    constexpr Lettering Left() const { return {size, color, outlined, 0}; }
    constexpr Lettering Right() const { return {size, color, outlined, 1}; }
};

inline constexpr Lettering kHeading{42};
inline constexpr Lettering kBody{32};
inline constexpr Lettering kInk{30, kWood, false};  // on parchment

// The least that a finger is asked to hit, in canvas units.
inline constexpr float kTouchSize = 88;

}  // namespace Theme
