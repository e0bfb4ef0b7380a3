/*
 * Lays a cell grid over a ground in the world, marks the cells that obstacles block and finds
 * paths on it. A full scan, a regional scan and the dropping of departed obstacles all end in
 * ApplyBlocks, which raises the revision when the terrain changed; agents compare that number to
 * know when to plan again. Searches run in cell coordinates, and their points are turned back into
 * world coordinates.
 */
#include <stdexcept>

#include "platform/engine/pathfinding/route_search.h"
#include "platform/engine/physics/collider_index.h"
#include "platform/scene.h"

namespace {

// In cells: an obstacle blocks a cell when it comes this near to the centre.
constexpr float kBlockingRadius = 0.45f;

// Takes off the rounding errors of a ground's place in the world, which would decide on which side of a cell boundary
// a point falls.
Vec2 Snapped(Vec2 inCells) {
    // At 64 steps a cell, 2.4999999 becomes 160 / 64 = 2.5; such fractions are exact in binary.
    constexpr float kStepsPerCell = 64;
    return Vec2{std::round(inCells.x * kStepsPerCell), std::round(inCells.y * kStepsPerCell)} / kStepsPerCell;
}

}  // namespace

GridGraph::GridGraph() = default;
GridGraph::~GridGraph() = default;

void GridGraph::Scan() {
    // The cells are laid out once; later scans only look for obstacles again.
    if (!grid_) {
        std::vector<Rect> inCells;
        for (const Rect& area : areas) inCells.push_back({Snapped(area.min / cellSize), Snapped(area.max / cellSize)});
        grid_ = std::make_unique<CellGrid>(inCells);
    }
    blocks_.clear();
    ScanCells(grid_->Bounds());
}

void GridGraph::Scan(const Rect& worldRegion) {
    Refresh();
    const Rect region = CellsToWorld().Inverse().Bounds(worldRegion);
    // Rounded outwards, so that the same cells are dropped and scanned anew: 1.2 to 2.6 becomes 1
    // to 3, which is cells 1 and 2 in full.
    const Rect wholeCells{{std::floor(region.min.x), std::floor(region.min.y)},
                          {std::ceil(region.max.x), std::ceil(region.max.y)}};
    std::erase_if(blocks_, [&](const Block& block) { return wholeCells.Contains(grid_->Centre(block.cell)); });
    ScanCells(wholeCells);
}

Path GridGraph::FindPath(Vec2 from, Vec2 to, WhenWalledIn whenWalledIn) {
    Refresh();
    const Affine toWorld = CellsToWorld();
    const Affine toCells = toWorld.Inverse();
    Path path = SearchRoute(*grid_, Snapped(toCells * from), Snapped(toCells * to), whenWalledIn);
    for (Vec2& point : path.points) point = toWorld * point;
    // Puts back the exact ends, which snapping and the two conversions may have shifted. When the
    // goal is not reached, the last point stays where the search stopped.
    path.points.front() = from;
    if (path.reachesGoal) path.points.back() = to;
    return path;
}

std::uint64_t GridGraph::Revision() {
    Refresh();
    return revision_;
}

Affine GridGraph::CellsToWorld() const {
    return gameObject().ToWorld() * Affine::Of({}, 0, {cellSize, cellSize});
}

// Notices obstacles that have gone, not ones that appeared or moved: those need a scan. The count
// of departures spares going through the blocks when nothing has left.
void GridGraph::Refresh() {
    if (!grid_) Scan();
    const std::uint64_t departures = PerEngine<ColliderIndex>().Departures();
    if (std::exchange(departuresSeen_, departures) == departures) return;
    const auto gone = [](const Block& block) { return !block.obstacle || !block.obstacle->Running(); };
    if (std::erase_if(blocks_, gone) > 0) ApplyBlocks();
}

void GridGraph::ScanCells(const Rect& region) {
    const Affine toWorld = CellsToWorld();
    const Affine toCells = toWorld.Inverse();
    const float radius = kBlockingRadius * toWorld.Scale().x;
    const auto block = [&](Collider& obstacle, const Shape& shape) {
        grid_->ForEachIn(toCells.Bounds(shape.Bounds()).Intersection(region), [&](int cell, Vec2 centre) {
            // A cell under two obstacles gets two blocks, so it stays blocked until both are gone.
            if (grid_->At(cell) != Terrain::outside && shape.Overlaps(Shape::Circle(toWorld * centre, radius))) {
                blocks_.push_back({obstacle, cell});
            }
        });
    };
    PerEngine<ColliderIndex>().ForEachOverlap(Shape::Box(toWorld, region), obstacles, block);
    ApplyBlocks();
}

void GridGraph::ApplyBlocks() {
    std::vector<int> cells;
    cells.reserve(blocks_.size());
    for (const Block& block : blocks_) cells.push_back(block.cell);
    // A scan that finds the same terrain leaves the revision alone, and existing plans stay valid.
    if (grid_->BlockOnly(cells)) ++revision_;
}

GridGraph& Pathfinding::Graph(int index) {
    for (GridGraph* graph : FindAllByType<GridGraph>(Among::all)) {
        if (graph->index == index) return *graph;
    }
    throw std::out_of_range("the scene has no path graph " + std::to_string(index));
}

void Pathfinding::ScanAll() {
    for (GridGraph* graph : FindAllByType<GridGraph>(Among::all)) graph->Scan();
}

void Pathfinding::Scan(std::initializer_list<int> graphIndices) {
    for (int index : graphIndices) Graph(index).Scan();
}

void Pathfinding::UpdateRegion(const Rect& worldRegion) {
    for (GridGraph* graph : FindAllByType<GridGraph>(Among::all)) graph->Scan(worldRegion);
}
