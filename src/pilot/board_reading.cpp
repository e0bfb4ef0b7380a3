/*
 * Turns the live objects of a running battle into a plain, sorted snapshot, and turns grid cells
 * into screen points. Both ways go through FirstTree, subtracted when reading and added when
 * pointing, so a cell read from the board leads back to the same tree. Everything starts at
 * Battle(), which throws before any battle object is touched.
 */
#include "pilot/board_reading.h"

#include "battle/base/zivozud_life.h"
#include "battle/building/tree_placer.h"
#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/time_elapsed.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/life_system.h"
#include "pilot/driver.h"

namespace {

const PlayerInfo& Battle() {
    if (!PlayerInfo::playerInfo) throw DriverError("no battle is running");
    return *PlayerInfo::playerInfo;
}

Vec2 OnGround(const GameObject& ground, const GameObject& object) {
    return ground.ToWorld().Inverse() * object.Position();
}

// From the ground's origin to the centre of a tree on its first cell, in cells.
Vec2 FirstTree(const GridVorl& grid) {
    // The origin is the middle of the grid, so on a 10 by 6 grid this is (1, 1) - (5, 3) = (-4,
    // -2).
    return Vec2{1, 1} - Vec2(grid.xNumbNode, grid.yNumbNode) / 2;
}

const TreePlacer& Placer() {
    return *Battle().myGroundParent->GetInChildren<TreePlacer>();
}

Vec2 ScreenPoint(Vec2 cell) {
    const GridVorl& grid = *Placer().mapGridVorl;
    return Screen::FromWorld() * (grid.gameObject().ToWorld() * ((FirstTree(grid) + cell) * grid.nodeSize));
}

}  // namespace

BoardReading BoardReading::Take() {
    // Braces evaluate from left to right, so outside a battle this throws before the two finds are
    // dereferenced.
    BoardReading board{Battle().ownerId, FindByType<TimeElapsed>()->timer, FindByType<Sparthen>()->currentSparthen};
    for (const ZivozudLife* base : FindAllByType<ZivozudLife>()) {
        board.bases.push_back({base->ownerID, static_cast<int>(base->ennemyCurrentHealth)});
    }
    const GridVorl& grid = *Placer().mapGridVorl;
    for (const SelectPlace* tree : FindAllByType<SelectPlace>()) {
        if (!tree->locked) continue;
        // Undoes ScreenPoint's sum: on that 10 by 6 grid with nodeSize 2, a tree at (-2, 0) gives
        // (-1, 0) - (-4, -2) = cell (3, 2).
        const Vec2 cell = OnGround(*tree->myGroundGo, tree->gameObject()) / grid.nodeSize - FirstTree(grid);
        board.trees.push_back({tree->ownerId, NameOf(tree->towerData->treecode), tree->treeCurrentLvl,
                               RoundToInt(cell.x), RoundToInt(cell.y)});
    }
    for (const LifeSystem* life : FindAllByType<LifeSystem>()) {
        const CreepStats& stats = *life->objectToDestroy->Get<CreepStats>();
        board.wardens.push_back({life->ownerId, NameOf(stats.ennemyData->wardenCode),
                                 life->spawnPrefabStruc->wardenUniqueID, life->ennemyCurrentHealth,
                                 OnGround(*stats.parent, stats.gameObject())});
    }
    std::ranges::sort(board.bases, {}, &Base::owner);
    std::sort(board.trees.begin(), board.trees.end());
    // Warden defines no order of its own, so owner and id serve as the key.
    std::ranges::stable_sort(board.wardens, {},
                             [](const Warden& warden) { return std::pair(warden.owner, warden.id); });
    return board;
}

Vec2 TreePoint(int column, int row) {
    return ScreenPoint(Vec2(column, row));
}

Vec2 AimPoint(int column, int row) {
    return ScreenPoint(Vec2(column, row) - Vec2{Placer().snapOffsetX, Placer().snapOffsetY} + Vec2{0.5f, 0.5f});
}
