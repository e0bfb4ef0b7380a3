/*
 * A plain value of four floats whose arithmetic works on all channels alike, opacity included, and
 * never clamps, so a sum or difference may leave 0 to 1 midway through a blend.
 */
#pragma once

#include <cstdint>

// Red, green, blue and opacity from 0 to 1; what lies beyond is saturated when drawn. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // `Hex(0x0c1a10)` gives 12, 26 and 16 of 255, opaque. The masks drop whatever lies above the
    // lowest 24 bits.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    bool operator==(const Color&) const = default;
    // The weights add up to 1, so white gives 1; opacity does not count.
    constexpr float Brightness() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return *this + other * -1; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
