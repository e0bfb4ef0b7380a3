#pragma once

#include "battle/grid/grid_box.h"
#include "platform/physics.h"
#include "platform/scene.h"

struct GridStruc {
    Ref<GameObject> gridBoxTrs;
    Ref<GridBox> gridBox;
};

// A ground's build grid, or a tree's footprint. A tree stands on four cells.
class GridVorl : public Component {
public:
    static constexpr float kCellColliderSide = 0.27f;

    int gridRefId = 0;  // the owner
    float nodeSize = 0.3f;
    int xNumbNode = 0;
    int yNumbNode = 0;
    bool center = false;  // lays the cells round the object, instead of from these offsets
    float startNodeX = 0;
    float startNodeY = 0;
    Ref<GameObject> gridCanvasParent;
    Template sprite;  // of a cell
    Color gridColor;
    LayerMask defendinTreeLayer;
    bool hideGride = false;    // from the start
    bool tower = false;        // it is a footprint
    bool detectTower = false;  // its cells hide under footprints

    std::vector<GridStruc> gridBoxList;  // column by column

    // Makes the cells.
    void DrawGridSprite();
    // Without colour a shown grid can be probed but not seen.
    void enableGridSprite(bool enableGrid, bool enableColor);
    // Hides the cells under grown trees and shows the others; with `setNewVal` also locks and frees them.
    void EL_ScanVorl(int gridRef_i, bool setNewVal);
    Vec2 GetNearestPointOnGrid(Vec2 position) const;

private:
    void Awake() override;
    void Start() override;
    void AddCell(Vec2 position);
};

namespace Vorlanth {

// Tells a side's grids that its trees have changed.
struct GridVorlManager {
    static Event<int, bool>& OnEventScan() { return PerEngine<GridVorlManager>().onEventScan; }
    static void ScanVorlGrid(int gridRef_i, bool setNewVal_i) { OnEventScan().Raise(gridRef_i, setNewVal_i); }

    Event<int, bool> onEventScan;
};

}  // namespace Vorlanth

// The shown ground cells under a tree.
struct Footing {
    static Footing Under(const GameObject& tree, int ownerId);

    bool Buildable() const { return cells == 4 && numbCollisionOn == 0; }

    int cells = 0;
    int numbCollisionOn = 0;  // those that are taken, or another side's
};
