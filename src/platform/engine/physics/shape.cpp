/*
 * Builds box shapes and tests two shapes for overlap. A box is a centre with two half-side
 * vectors, so turned and skewed boxes need no case of their own. Overlaps chooses the test by the
 * two kinds and hands over the box first when they differ.
 */
#include "platform/physics.h"

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether `point` is within `radius` of the segment from -`half` to `half`.
bool NearSegment(Vec2 point, Vec2 half, float radius) {
    // A segment of no length has no direction to divide by, so it is treated as the single point
    // at its middle.
    const float squared = Dot(half, half);
    const Vec2 gap = point - half * (squared > 0 ? std::clamp(Dot(point, half) / squared, -1.f, 1.f) : 0);
    return Dot(gap, gap) < radius * radius;
}

bool BoxMeetsCircle(const Shape& box, const Shape& circle) {
    const Vec2 point = circle.centre - box.centre;
    const Vec2 across = box.halfWidth;
    const Vec2 up = box.halfHeight;
    const float area = std::abs(Cross(across, up));
    // True when the circle's centre lies in the box. With across (2, 0) and up (0, 1) the area is
    // 2, and point (1.5, 0.5) gives 1.5 and 1, so it is inside. A flat box has no area and goes by
    // its sides alone.
    if (area > 0 && std::abs(Cross(point, up)) <= area && std::abs(Cross(point, across)) <= area) return true;
    return NearSegment(point - across, up, circle.radius) || NearSegment(point + across, up, circle.radius) ||
           NearSegment(point - up, across, circle.radius) || NearSegment(point + up, across, circle.radius);
}

// Two boxes are apart exactly when a line parallel to one of their sides runs between them.
bool BoxMeetsBox(const Shape& a, const Shape& b) {
    const Vec2 sides[] = {a.halfWidth, a.halfHeight, b.halfWidth, b.halfHeight};
    return std::ranges::all_of(sides, [&](Vec2 line) {
        float reach = 0;
        // Each half side adds how far it reaches away from the line. Unturned boxes with half
        // sides of 1 and centres 2 apart reach exactly 2, which is not more than the gap, so
        // touching edges do not overlap.
        for (Vec2 side : sides) reach += std::abs(Cross(line, side));
        return std::abs(Cross(line, b.centre - a.centre)) < reach;
    });
}

}  // namespace

Shape Shape::Box(const Affine& toWorld, const Rect& rect) {
    const Vec2 half = rect.Size() / 2;
    return {toWorld * rect.Centre(), 0, true, toWorld.xAxis * half.x, toWorld.yAxis * half.y};
}

Rect Shape::Bounds() const {
    const Vec2 reach{radius + std::abs(halfWidth.x) + std::abs(halfHeight.x),
                     radius + std::abs(halfWidth.y) + std::abs(halfHeight.y)};
    return {centre - reach, centre + reach};
}

bool Shape::Overlaps(const Shape& other) const {
    if (box) return other.box ? BoxMeetsBox(*this, other) : BoxMeetsCircle(*this, other);
    return other.box ? BoxMeetsCircle(other, *this) : Distance(centre, other.centre) < radius + other.radius;
}
