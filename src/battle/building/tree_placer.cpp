/*
 * Drives the preview from the pointer each frame: while held, the tree is snapped along the grid;
 * at the release it is judged, passed to UIconfirm and let go. ChooseTower starts the drag by
 * setting treeUnderConstruction.
 */
#include "battle/building/tree_placer.h"

#include "battle/building/ui_confirm.h"
#include "battle/grid/path_shower.h"
#include "battle/player_info.h"
#include "battle/trees/select_place.h"
#include "platform/input.h"
#include "platform/log.h"

namespace {

bool PointerOnConfirmOrCancel() {
    return std::ranges::any_of(EventSystem::RaycastAll(Input::PointerPosition()), [](const GameObject* element) {
        return element->Find<Button>() && (element->Name() == "Confirm" || element->Name() == "Cancel");
    });
}

}  // namespace

void TreePlacer::detectMousePos() {
    if (!treeUnderConstruction || Input::PointerPressed()) actionUI = false;
    if (!treeUnderConstruction) return;
    if (Input::PointerHeld()) {
        // Once the held pointer has touched a button this stays true until the next press, so
        // sliding off the button doesn't drag the tree away.
        actionUI = actionUI || PointerOnConfirmOrCancel();
        if (actionUI) return;
        Snap(*treeUnderConstruction, {snapOffsetX, snapOffsetY});
        FindByType<PathShower>()->currentSelectedTower = treeUnderConstruction;
    } else if (Input::PointerReleased()) {
        Log::Debug("Mouse is released");
        // The judgement comes first because OnClickConfirm reads PathShower's pathIsBlocking.
        FindByType<PathShower>()->JudgeNow(*treeUnderConstruction);
        PlayerInfo::Ui("Confirm").Get<UIconfirm>()->OnClickConfirm();
        treeUnderConstruction = nullptr;
    }
}

void TreePlacer::Snap(GameObject& tree, Vec2 offset) const {
    // With cells of 0.5 and the pointer 1.3 right of the tree and 0.2 below it, cells is (2.6,
    // -0.4) and the floor gives (2, -1). An offset of (0, 2) makes that (2, 1), a move of 1 right
    // and 0.5 up.
    const Vec2 cells = (Input::PointerInWorld() - tree.Position()) / mapGridVorl->nodeSize;
    const Vec2 steps = Vec2{std::floor(cells.x), std::floor(cells.y)} + offset;
    if (steps == Vec2{}) return;
    // Taken back to the grid's own lattice, or rounding errors would add up over a long drag.
    const Vec2 goal = mapGridVorl->GetNearestPointOnGrid(tree.Position() + steps * mapGridVorl->nodeSize);
    tree.Get<SelectPlace>()->SnapToGridTreePlacer(goal.x, goal.y);
}

void TreePlacer::PlayerWantConfirm() {
    Log::Info("FromTreePlacer : Player is over the button");
}

void SetLeftHand::SetToLeftPlacer() {
    treePlacer->setLeftHand = true;
    // Mirrors the offset: 3 cells to the right become 3 to the left.
    treePlacer->snapOffsetX = -treePlacer->snapOffsetX;
}
