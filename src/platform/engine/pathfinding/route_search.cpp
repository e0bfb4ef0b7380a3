#include "platform/engine/pathfinding/route_search.h"

#include <limits>
#include <queue>

namespace {

// Whole numbers, so that equal ways tie exactly and the tie falls the same way everywhere.
using Cost = std::int64_t;
constexpr Cost kStraightCost = 70;
constexpr Cost kDiagonalCost = 99;
constexpr Cost kObstacleCost = Cost{1} << 32;  // more than any way round

struct Step {
    int x;
    int y;
};
constexpr Step kSteps[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// An A* search for one goal cell.
class CellSearch {
public:
    CellSearch(const CellGrid& grid, int goal, WhenWalledIn whenWalledIn)
        : grid_(grid), goal_(goal), mayCross_(whenWalledIn == WhenWalledIn::crossObstacles), visits_(grid.Count()) {}

    // From `start` to the goal or, failing that, to the nearest cell that can be reached.
    std::vector<int> CellsFrom(int start) {
        int nearest = start;
        if (Enterable(start)) Reach(start, -1, 0);
        while (!open_.empty() && nearest != goal_) {
            const int cell = open_.top().second;
            open_.pop();
            if (std::exchange(visits_[cell].closed, true)) continue;
            if (Estimate(cell) < Estimate(nearest)) nearest = cell;
            Expand(cell);
        }
        std::vector<int> cells;
        for (int cell = nearest; cell >= 0; cell = visits_[cell].previous) cells.push_back(cell);
        std::ranges::reverse(cells);
        return cells;
    }

private:
    struct Visit {
        Cost cost = std::numeric_limits<Cost>::max();
        int previous = -1;
        bool closed = false;
    };
    using Candidate = std::pair<Cost, int>;

    bool Free(int cell) const { return grid_.At(cell) == Terrain::free; }
    bool Enterable(int cell) const { return Free(cell) || (mayCross_ && grid_.At(cell) == Terrain::blocked); }

    Cost Estimate(int cell) const {
        const int across = std::abs(cell % grid_.Width() - goal_ % grid_.Width());
        const int along = std::abs(cell / grid_.Width() - goal_ / grid_.Width());
        return kDiagonalCost * std::min(across, along) + kStraightCost * std::abs(across - along);
    }

    void Expand(int cell) {
        for (const auto [x, y] : kSteps) {
            const int next = cell + x + y * grid_.Width();
            const bool diagonal = x != 0 && y != 0;
            if (!Enterable(next) || (diagonal && !(Free(cell + x) && Free(next - x)))) continue;
            const Cost step = (diagonal ? kDiagonalCost : kStraightCost) + (Free(next) ? 0 : kObstacleCost);
            Reach(next, cell, visits_[cell].cost + step);
        }
    }

    void Reach(int cell, int previous, Cost cost) {
        if (cost >= visits_[cell].cost) return;
        visits_[cell] = {cost, previous};
        open_.emplace(cost + Estimate(cell), cell);
    }

    const CellGrid& grid_;
    int goal_;
    bool mayCross_;
    std::vector<Visit> visits_;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open_;
};

void AppendLeg(std::vector<Vec2>& points, Vec2 end) {
    const Vec2 start = points.back();
    const int pieces = std::max(RoundToInt(Distance(start, end)), 1);
    for (int piece = 1; piece <= pieces; ++piece)
        points.push_back(Lerp(start, end, static_cast<float>(piece) / pieces));
}

// Leaves out the stops that a straight leg can pass by, and sets points evenly along the legs.
std::vector<Vec2> PulledStraight(const CellGrid& grid, const std::vector<Vec2>& stops) {
    std::vector<Vec2> points{stops.front()};
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        if (stop + 1 == stops.size() || !grid.ClearBetween(points.back(), stops[stop + 1])) {
            AppendLeg(points, stops[stop]);
        }
    }
    return points;
}

}  // namespace

Path SearchRoute(const CellGrid& grid, Vec2 from, Vec2 to, WhenWalledIn whenWalledIn) {
    const int start = grid.Nearest(from);
    const int goal = grid.Nearest(to);
    const std::vector<int> cells = CellSearch(grid, goal, whenWalledIn).CellsFrom(start);
    const bool reachesGoal = cells.back() == goal && grid.Holds(goal, to);

    // The two ends stand in for their cells' centres, so a walker never steps back to the middle of its cell.
    std::vector<Vec2> stops{from};
    for (int cell : cells) {
        if (!(cell == start && grid.Holds(cell, from)) && !(cell == goal && reachesGoal)) {
            stops.push_back(grid.Centre(cell));
        }
    }
    if (reachesGoal) stops.push_back(to);
    return {PulledStraight(grid, stops), reachesGoal};
}
