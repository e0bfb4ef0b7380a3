/*
 * Plans a path to the destination and moves its object along it frame by frame. Update follows the
 * target if there is one, plans again when the plan is stale, and then walks, unless the agent is
 * a probe, which plans without moving.
 */
#include <utility>

#include "platform/game_time.h"
#include "platform/pathfinding.h"

void PathAgent::Update() {
    if (target) destination = target->Position();
    if (destination && PlanIsStale()) Plan(gameObject().Position(), *destination);
    if (canMove && !probe) Walk(maxSpeed * Time::DeltaTime());
}

GridGraph& PathAgent::Graph() {
    if (!graph_ || graph_->index != graphIndex) {
        graph_ = Pathfinding::Graph(graphIndex);
        // Forces a new plan, since the other graph's revision might happen to equal the one
        // remembered.
        plannedDestination_.reset();
    }
    return *graph_;
}

bool PathAgent::PlanIsStale() {
    // A local position other than the one last left means that something else moved the object; a
    // moving parent does not count.
    return Graph().Revision() != plannedRevision_ || destination != plannedDestination_ ||
           gameObject().LocalPosition() != leftAt_;
}

void PathAgent::Plan(Vec2 from, Vec2 to) {
    path_ = Graph().FindPath(from, to, probe ? WhenWalledIn::stopShort : WhenWalledIn::crossObstacles);
    // Read after the search, which may itself have raised the revision.
    plannedRevision_ = Graph().Revision();
    plannedDestination_ = destination;
    leftAt_ = gameObject().LocalPosition();
    // Point 0 is the start, so the first leg leads to point 1.
    HeadFor(1);
    pastPoint_ = 0;
}

void PathAgent::HeadFor(std::size_t point) {
    nextPoint_ = point;
    if (point >= path_.points.size()) return;
    pointBefore_ = path_.points[point - 1];
    pointAfter_ = path_.points[point];
}

// The place is worked out from the path and not from the last place, so no error adds up far from the world's origin.
void PathAgent::Walk(float distance) {
    if (distance <= 0 || nextPoint_ >= path_.points.size()) return;
    pastPoint_ += distance;
    Vec2 place;
    for (;;) {
        const Vec2 leg = pointAfter_ - pointBefore_;
        // What is left over carries on into the next leg: 1.2 along legs of length 1 ends 0.2 into
        // the second. A leg of no length is passed over.
        if (pastPoint_ < leg.Length()) {
            place = pointBefore_ + leg.Normalized() * pastPoint_;
            Face(leg);
            break;
        }
        pastPoint_ -= leg.Length();
        HeadFor(nextPoint_ + 1);
        if (nextPoint_ >= path_.points.size()) {
            place = path_.points.back();
            break;
        }
    }
    gameObject().SetPosition(place);
    leftAt_ = gameObject().LocalPosition();
}

void PathAgent::Face(Vec2 way) {
    if (turnSpeed <= 0) return;
    constexpr float kAngleOfUp = 90;
    const float rotation = gameObject().Rotation();
    // The remainder picks the shorter way round: from 350 to 10 it turns by 20, not by -340.
    const float turn = std::remainder(way.Angle() - kAngleOfUp - rotation, 360.f);
    // It sets out already facing its way.
    const float limit = std::exchange(hasFaced_, true) ? turnSpeed * Time::DeltaTime() : std::abs(turn);
    gameObject().SetRotation(rotation + std::clamp(turn, -limit, limit));
}
