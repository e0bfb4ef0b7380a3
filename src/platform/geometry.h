#pragma once

#include <algorithm>
#include <cmath>

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesPerRadian = 180 / kPi;

// A point or a direction. The y axis points up in the world and on a canvas, and down on the screen.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const { return std::sqrt(x * x + y * y); }
    // Of length 1, or zero for the zero vector.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
    // Degrees, anticlockwise from the x axis.
    float Angle() const { return std::atan2(y, x) * kDegreesPerRadian; }
    static Vec2 AtAngle(float degrees) {
        return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)};
    }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Stays between `from` and `to`, and ends exactly on them.
template <class T>
constexpr T Lerp(T from, T to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * Clamp01(fraction);
}

// The nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

// A mapping from one space to another: where its two axes and its origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::AtAngle(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }

    // A space scaled to nothing has no inverse; everything then maps to its origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Centre(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                    std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};
