#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

enum class Terrain : std::uint8_t { outside, free, blocked };

// Square cells of side 1, numbered row by row. A rim of outside cells surrounds them, so each has eight neighbours.
class CellGrid {
public:
    // Has the cells whose centres lie in one of the areas.
    explicit CellGrid(const std::vector<Rect>& areas);

    int Width() const { return width_; }
    int Count() const { return static_cast<int>(terrain_.size()); }
    const Rect& Bounds() const { return bounds_; }
    Terrain At(int cell) const { return terrain_[cell]; }
    Vec2 Centre(int cell) const { return bounds_.min + Vec2{cell % width_ + 0.5f, cell / width_ + 0.5f}; }
    bool Holds(int cell, Vec2 point) const;
    // Never an outside one. For a point on a boundary, a free cell goes before a blocked one.
    int Nearest(Vec2 point) const;
    // Whether a walker of nearly a cell's width passes from one point to the other over free cells only.
    bool ClearBetween(Vec2 from, Vec2 to) const;

    // Calls `visit(cell, itsCentre)` for the cells that `region` touches.
    template <class Visit>
    void ForEachIn(const Rect& region, Visit visit) const {
        const Rect part = region.Intersection(bounds_);
        if (part.Empty()) return;
        const Vec2 low = part.min - bounds_.min;
        const Vec2 high = part.max - bounds_.min;
        for (int row = static_cast<int>(low.y); row < high.y; ++row) {
            for (int column = static_cast<int>(low.x); column < high.x; ++column) {
                visit(row * width_ + column, bounds_.min + Vec2{column + 0.5f, row + 0.5f});
            }
        }
    }

    // Blocks these cells and frees the others. Tells whether that changed anything.
    bool BlockOnly(const std::vector<int>& cells);

private:
    Rect bounds_;
    int width_ = 0;
    std::vector<Terrain> bare_;
    std::vector<Terrain> terrain_;
};
