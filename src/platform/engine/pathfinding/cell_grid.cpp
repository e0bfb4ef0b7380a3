/*
 * Turns rectangles into a grid of cells and answers which cell is nearest to a point and whether a
 * straight walk is clear. The bare layout is fixed by the constructor; the terrain that queries
 * read is that layout with the obstacles' cells marked. BlockOnly rebuilds the terrain from the
 * bare layout, so blocks do not pile up from call to call.
 */
#include "platform/engine/pathfinding/cell_grid.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace {

constexpr float kWalkerHalfWidth = 0.45f;

Rect WholeCellsAround(const std::vector<Rect>& areas) {
    Rect all = areas.empty() ? Rect{} : areas.front();
    for (const Rect& area : areas) {
        all.min = {std::floor(std::min(all.min.x, area.min.x)), std::floor(std::min(all.min.y, area.min.y))};
        all.max = {std::ceil(std::max(all.max.x, area.max.x)), std::ceil(std::max(all.max.y, area.max.y))};
    }
    return all;
}

}  // namespace

// Growing by one cell adds the rim: an area from (0, 0) to (3, 2) gives bounds from (-1, -1) to
// (4, 3), so 5 by 4 cells, 6 of them free.
CellGrid::CellGrid(const std::vector<Rect>& areas)
    : bounds_(WholeCellsAround(areas).Grown({1, 1})), width_(RoundToInt(bounds_.Size().x)) {
    bare_.resize(width_ * RoundToInt(bounds_.Size().y), Terrain::outside);
    for (const Rect& area : areas) {
        ForEachIn(area, [&](int cell, Vec2 centre) {
            // The visit includes cells that the area merely touches: one ending at x = 2.4 touches
            // the cell centred on 2.5 but does not get it.
            if (area.Contains(centre)) bare_[cell] = Terrain::free;
        });
    }
    // With at least one cell, Nearest has an answer for any point.
    if (std::ranges::count(bare_, Terrain::free) == 0) throw std::invalid_argument("a path graph has no cells");
    terrain_ = bare_;
}

bool CellGrid::Holds(int cell, Vec2 point) const {
    const Vec2 gap = point - Centre(cell);
    return std::abs(gap.x) <= 0.5f && std::abs(gap.y) <= 0.5f;
}

int CellGrid::Nearest(Vec2 point) const {
    int nearest = -1;
    // Ranked by distance, then by terrain, so the tie rule rests on `free` standing before
    // `blocked` in the enum.
    std::pair best{std::numeric_limits<float>::infinity(), Terrain::blocked};
    const auto consider = [&](int cell, Vec2 centre) {
        const std::pair rank{Distance(point, centre), At(cell)};
        if (At(cell) == Terrain::outside || (nearest >= 0 && rank >= best)) return;
        best = rank;
        nearest = cell;
    };
    // Looks close by first, and goes through the whole grid only when no usable cell is there.
    ForEachIn(Rect::Around(point, {1, 1}), consider);
    if (nearest < 0) ForEachIn(bounds_, consider);
    return nearest;
}

bool CellGrid::ClearBetween(Vec2 from, Vec2 to) const {
    // Keeps the row and column numbers below from going negative or past the grid.
    const Rect inner = bounds_.Grown({-kWalkerHalfWidth, -kWalkerHalfWidth});
    if (!inner.Contains(from) || !inner.Contains(to)) return false;
    const Vec2 low = (from.y < to.y ? from : to) - bounds_.min;
    const Vec2 high = (from.y < to.y ? to : from) - bounds_.min;
    const bool level = low.y == high.y;
    const float slope = level ? 0 : (high.x - low.x) / (high.y - low.y);

    for (int row = static_cast<int>(low.y - kWalkerHalfWidth); row < high.y + kWalkerHalfWidth; ++row) {
        // The stretch of the line along which the walker touches this row. From (1.5, 1.5) to
        // (3.5, 3.5), row 1 has x from 1.5 to 2.45, which widened by 0.45 covers columns 1 and 2.
        const float enters = low.x + slope * std::max(row - kWalkerHalfWidth - low.y, 0.f);
        const float leaves = high.x - slope * std::max(high.y - (row + 1 + kWalkerHalfWidth), 0.f);
        const auto [left, right] = std::minmax(enters, leaves);
        for (int column = static_cast<int>(left - kWalkerHalfWidth); column < right + kWalkerHalfWidth; ++column) {
            if (At(row * width_ + column) != Terrain::free) return false;
        }
    }
    return true;
}

bool CellGrid::BlockOnly(const std::vector<int>& cells) {
    const auto before = std::exchange(terrain_, bare_);
    for (int cell : cells) terrain_[cell] = Terrain::blocked;
    return terrain_ != before;
}
