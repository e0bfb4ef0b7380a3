/*
 * Lays out grids of cells and keeps their colours and locks in step with the trees on them.
 * DrawGridSprite builds the cells, and a scan event later makes EL_ScanVorl probe each of them.
 * Footing reads the resulting locks and owners to tell whether a tree may stand somewhere.
 */
#include "battle/grid/grid_vorl.h"

#include "battle/layers.h"
#include "platform/log.h"

namespace {
// With the default node size the probe's radius is 0.3 * 0.45 = 0.135, just under half a cell, so
// it stays within the cell's own square.
constexpr float kProbeShare = 0.45f;
constexpr int kFootprintOrder = 14;
}  // namespace

void GridVorl::Awake() {
    Vorlanth::GridVorlManager::OnEventScan().Subscribe(this, &GridVorl::EL_ScanVorl);
}

void GridVorl::Start() {
    if (hideGride) enableGridSprite(false, false);
}

void GridVorl::DrawGridSprite() {
    // The list is emptied as the old cells are destroyed, so drawing again replaces the grid
    // instead of adding to it.
    for (const GridStruc& cell : std::exchange(gridBoxList, {})) Destroy(cell.gridBoxTrs);
    const Vec2 first = center ? gameObject().LocalPosition() - Vec2((xNumbNode - 1) / 2, (yNumbNode - 1) / 2) * nodeSize
                              : gameObject().Position() - Vec2{startNodeX, startNodeY};
    for (int column = 0; column < xNumbNode; ++column) {
        for (int row = 0; row < yNumbNode; ++row) AddCell(first + Vec2(column, row) * nodeSize);
    }
}

void GridVorl::AddCell(Vec2 position) {
    GameObject& cell = Instantiate(sprite, position, 0, gridCanvasParent);
    cell.SetTag(tower ? Tag::kFootprint : Tag::kGround);
    SpriteRenderer& picture = *cell.Get<SpriteRenderer>();
    picture.color = gridColor;
    picture.sortingLayer = tower ? SortingLayer::Foreground : SortingLayer::Default;
    picture.sortingOrder = tower ? kFootprintOrder : -1;
    cell.Add<BoxCollider>(Vec2{kCellColliderSide, kCellColliderSide}).SetMakesContacts(tower);

    auto& box = cell.Add<GridBox>();
    box.gridOwner = gridRefId;
    box.towerDetectBehaviour = detectTower && !tower;
    box.gridColor = gridColor;
    gridBoxList.push_back({cell, box});
    // Cells of a centred grid keep the reference 0 and get no name of their own.
    if (center) return;
    // Taken after the push, so references start at 1 and run up each column: with 5 rows, the
    // second column begins at 6.
    box.gridBoxRef = static_cast<int>(gridBoxList.size());
    cell.SetName(Text("GridBox", box.gridBoxRef));
}

void GridVorl::enableGridSprite(bool enableGrid, bool enableColor) {
    gridCanvasParent->SetActive(enableGrid);
    if (!enableGrid || enableColor) return;
    for (const GridStruc& cell : gridBoxList) cell.gridBox->Paint(kClear);
}

void GridVorl::EL_ScanVorl(int gridRef_i, bool setNewVal) {
    // The event reaches every subscribed grid, and each answers only for its own owner.
    if (gridRef_i != gridRefId) return;
    Log::Debug("Event ScanVorl for gridVorl", gridRef_i);
    for (const GridStruc& cell : gridBoxList) {
        const bool covered =
            Physics::OverlapCircle(cell.gridBoxTrs->Position(), nodeSize * kProbeShare, defendinTreeLayer);
        cell.gridBox->Paint(covered ? kClear : gridColor);
        if (setNewVal) cell.gridBox->lockGridBox = covered;
    }
}

Vec2 GridVorl::GetNearestPointOnGrid(Vec2 position) const {
    // Counts in whole nodes from the object: with a node size of 0.3, an offset of 0.5 is 1.67
    // steps, rounds to 2 and lands at 0.6.
    const Vec2 steps = (position - gameObject().Position()) / nodeSize;
    return gameObject().Position() + Vec2(RoundToInt(steps.x), RoundToInt(steps.y)) * nodeSize;
}

Footing Footing::Under(const GameObject& tree, int ownerId) {
    Footing footing;
    const float radius = tree.Get<BoxCollider>()->Size().x / 2;
    for (Collider* cell : Physics::OverlapCircleAll(tree.Position(), radius, LayerMask::Of(Layer::kGridBox))) {
        const GridBox& box = *cell->Get<GridBox>();
        ++footing.cells;
        // Adds one at most, even for a cell that is both locked and another side's.
        footing.numbCollisionOn += box.lockGridBox || box.gridOwner != ownerId;
    }
    return footing;
}
