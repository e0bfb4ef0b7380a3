/*
 * Draws a range as a closed line of points round the object, adding the line renderer on first
 * use.
 */
#include "battle/panels/line_circle_renderer.h"

void LineCircleRenderer::ShowRange(bool canSHowRange_i, float range, float scale) {
    auto& line = gameObject().GetOrAdd<LineRenderer>();
    line.SetEnabled(canSHowRange_i);
    if (!canSHowRange_i) return;
    line.loop = true;
    line.width = 0.05f;
    line.color = {0, 1, 0, 1};
    line.sortingLayer = SortingLayer::Foreground;
    // The points are in local space, so the object's scale is divided out: range 3 at scale 1.5
    // gives radius 2.
    xradius = yradius = range / scale;
    CreatePoints();
}

void LineCircleRenderer::CreatePoints() {
    constexpr float kFirstAngle = 20;  // clockwise from straight up
    auto& points = Get<LineRenderer>()->points;
    points.clear();
    // 50 segments make 51 points, 7.2 degrees apart, the last falling on the first.
    for (int k = 0; k <= segments; ++k)
        points.push_back(Vec2::AtAngle(90 - kFirstAngle - k * 360.f / segments) * Vec2{xradius, yradius});
}
