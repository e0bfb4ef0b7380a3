#pragma once

#include "battle/grid/grid_vorl.h"

// Moves the preview under the pointer in whole cells, and asks for its confirmation when the pointer is released.
class TreePlacer : public Component {
public:
    Ref<GridVorl> mapGridVorl;
    // How many cells from the pointer's the preview stands, so that the finger does not hide it.
    float snapOffsetX = 0;
    float snapOffsetY = 0;

    Ref<GameObject> treeUnderConstruction;
    bool setLeftHand = false;
    bool actionUI = false;  // the pointer is on the confirm or the cancel button

    void detectMousePos();
    // Moves the tree by whole cells, to `offset` cells from the pointer's.
    void Snap(GameObject& tree, Vec2 offset) const;
    void PlayerWantConfirm();

private:
    void Update() override { detectMousePos(); }
};

// The button that puts the preview on the other side of the finger.
class SetLeftHand : public Component {
public:
    Ref<TreePlacer> treePlacer;

    void SetToLeftPlacer();
};
