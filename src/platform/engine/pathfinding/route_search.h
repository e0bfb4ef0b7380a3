#pragma once

#include "platform/engine/pathfinding/cell_grid.h"
#include "platform/pathfinding.h"

// The shortest way over the grid, pulled straight wherever there is room. All points are in the grid's coordinates.
Path SearchRoute(const CellGrid& grid, Vec2 from, Vec2 to, WhenWalledIn whenWalledIn);
