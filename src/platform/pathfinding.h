#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics.h"

// Grid graphs, and the agents that find their way over them.

class CellGrid;

// A way through the world. It has at least its start, and its points lie about a cell apart.
struct Path {
    std::vector<Vec2> points;
    // Then it ends exactly on the goal; otherwise as near to it as one can get.
    bool reachesGoal = false;
};

// What a search does when obstacles leave no way to the goal.
enum class WhenWalledIn { stopShort, crossObstacles };

// The walkable cells of the ground that it is put on. It works in that object's own coordinates, whose origin is a
// cell corner, so a ground gives the same routes wherever it lies and however it is turned. One free cell is a
// corridor, and corners are not cut.
class GridGraph : public Component {
public:
    int index = 0;  // by which scans and agents name it
    // These two are read once, at the first scan or search. A cell exists if its centre lies in one of the areas.
    float cellSize = 1;
    std::vector<Rect> areas;
    LayerMask obstacles;

    GridGraph();
    ~GridGraph() override;

    // An obstacle that came or moved counts from the next scan; one destroyed or switched off leaves without a scan.
    void Scan();
    void Scan(const Rect& worldRegion);

    Path FindPath(Vec2 from, Vec2 to, WhenWalledIn whenWalledIn = WhenWalledIn::stopShort);
    // Changes whenever paths found earlier may no longer hold.
    std::uint64_t Revision();

private:
    struct Block {
        Ref<Collider> obstacle;
        int cell;
    };

    void Awake() override { WatchMoves(); }
    void OnMoved() override { ++revision_; }

    Affine CellsToWorld() const;
    void Refresh();
    void ScanCells(const Rect& region);
    void ApplyBlocks();

    std::unique_ptr<CellGrid> grid_;
    std::vector<Block> blocks_;
    std::uint64_t departuresSeen_ = 0;
    std::uint64_t revision_ = 0;
};

// Takes its object along a graph to a goal, and plans again when the graph or the goal changes or the object is put
// elsewhere. When walled in it walks out through the fewest obstacles.
class PathAgent : public Component {
public:
    int graphIndex = 0;
    // A probe only holds a path: it never moves, and its path never crosses an obstacle.
    bool probe = false;
    bool canMove = true;
    float maxSpeed = 1;
    float turnSpeed = 540;  // degrees a second at which the object's up turns to its way; 0 leaves the rotation alone
    std::optional<Vec2> destination;
    Ref<GameObject> target;  // while there is one, `destination` follows it

    // Null until the first plan.
    const Path* CurrentPath() const { return path_.points.empty() ? nullptr : &path_; }

private:
    friend class PathRequester;

    void Update() override;
    GridGraph& Graph();
    bool PlanIsStale();
    void Plan(Vec2 from, Vec2 to);
    void Walk(float distance);
    void HeadFor(std::size_t point);
    void Face(Vec2 way);

    Ref<GridGraph> graph_;
    Path path_;
    std::uint64_t plannedRevision_ = 0;
    std::optional<Vec2> plannedDestination_;
    Vec2 leftAt_;  // the local position in which it last saw its object
    std::size_t nextPoint_ = 0;
    float pastPoint_ = 0;  // the distance walked since the point before
    // The points either side of it, copied so that a step of a crowd need not look into each agent's path.
    Vec2 pointBefore_;
    Vec2 pointAfter_;
    bool hasFaced_ = false;
};

// Has the agent on its object plan between two points. Requests are answered in order in the next frame, on the graph
// as it is then.
class PathRequester : public Component {
public:
    void StartPath(Vec2 from, Vec2 to) { StartPath(from, to, this, nullptr); }
    // When `done` runs the agent already holds the path. The request ends with `owner`.
    void StartPath(Vec2 from, Vec2 to, const Object* owner, std::function<void(const Path&)> done);

private:
    struct Request {
        Vec2 from;
        Vec2 to;
        Ref<const Object> owner;
        std::function<void(const Path&)> done;
        std::int64_t frame;
    };

    void Update() override;

    std::deque<Request> requests_;
};

namespace Pathfinding {

// Throws when the scene has no graph of that index.
GridGraph& Graph(int index);

void ScanAll();
void Scan(std::initializer_list<int> graphIndices);
// In every graph, the cells that the region touches.
void UpdateRegion(const Rect& worldRegion);
// A scan is over when its call returns, so no caller ever finds one running.
constexpr bool IsScanning() {
    return false;
}

}  // namespace Pathfinding
