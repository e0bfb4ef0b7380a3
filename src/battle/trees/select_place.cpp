/*
 * Takes a tree from preview to grown tree and answers the presses on it. `locked` picks the path:
 * until TakeRoot sets it, a press hands the tree to the confirm and cancel buttons, and afterwards
 * it opens the tree panel. Both panels receive this same object as their selection, and
 * `treeCurrentLvl` gives the row for the range circle and the upgrade data.
 */
#include "battle/trees/select_place.h"

#include "battle/building/tree_placer.h"
#include "battle/building/ui_confirm.h"
#include "battle/panels/canvas_world.h"
#include "battle/panels/line_circle_renderer.h"
#include "battle/panels/ui_trash.h"
#include "battle/panels/ui_upgrade.h"
#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"
#include "frontend/audio/audio_manager.h"
#include "platform/log.h"

namespace {

constexpr Color kSelectedTint{0.5f, 1, 0.5f, 1};
constexpr int kGrownOrder = 1;

CanvasWorld& TreePanel() {
    return *PlayerInfo::Ui("CanvasWorldTower").Get<CanvasWorld>();
}

bool ConfirmPanelIsOpen() {
    return PlayerInfo::Ui("CanvasWorldTower CancelConfirm").Get<CanvasWorld>()->CanvasIsActivate;
}

}  // namespace

void SelectPlace::Start() {
    if (AI) return;
    myGroundGo = PlayerInfo::playerInfo->myGroundParent;
    ownerId = PlayerInfo::playerInfo->ownerId;
}

void SelectPlace::TakeRoot() {
    locked = true;
    // Clears the tint and the circle that a preview may still wear.
    ShowSelected(false);
    towerGridVorl->enableGridSprite(false, true);
    gameObject().GetInChildren<SpriteRenderer>()->color = kWhite;
    Skeleton& body = *gameObject().GetInChildren<Skeleton>();
    body.sortingLayer = SortingLayer::Default;
    body.sortingOrder = kGrownOrder;
    // A passive tree has no weapon to enable, so it alone goes on to the growing animation, with
    // the idle loop queued behind it.
    if (!towerData->passive) return Get<AimAndShoot>()->SetEnabled(true);
    body.Play(0, "Grow", false);
    body.Queue(0, "Idle", true);
    AudioManager::audioManager->PlayThisAudioClip(growingSound, 1);
}

void SelectPlace::SetLevel(int level) {
    treeCurrentLvl = level;
    if (AimAndShoot* weapon = Get<AimAndShoot>()) weapon->TowerCurrentLvl = level;
    // Skin names count from one: level 1 wears "Lvl2" and level 2 wears "Lvl3".
    gameObject().GetInChildren<Skeleton>()->SetSkin(level == 0 ? "" : Text("Lvl", level + 1));
}

void SelectPlace::ShowSelected(bool selected) {
    gameObject().GetInChildren<Skeleton>()->color = selected ? kSelectedTint : kWhite;
    // The range is looked up even when the circle is being hidden, so the level must have a row in
    // either case.
    gameObject().GetOrAdd<LineCircleRenderer>().ShowRange(
        selected && !towerData->passive, towerData->towerLvlData.at(treeCurrentLvl).range, gameObject().LocalScale().x);
}

void SelectPlace::OnPointerDown(const PointerEvent&) {
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    // Only the local side's trees answer, and not while an earlier choice waits in the confirm
    // panel.
    if (ownerId != battle.ownerId || battle.battleEnded || ConfirmPanelIsOpen()) return;
    locked ? OpenTreePanel() : HandToConfirmPanel();
}

void SelectPlace::HandToConfirmPanel() {
    TreePanel().ShowUI(false);
    PlayerInfo::Ui("Confirm").Get<UIconfirm>()->GetTowerCurrentSelection(gameObject(), towerData);
    UItrash& cancel = *PlayerInfo::Ui("Cancel").Get<UItrash>();
    cancel.selectedTower = gameObject();
    cancel.mapGridVorl = myGroundGo->GetInChildren<TreePlacer>()->mapGridVorl;
    Log::Info("Clicking on tree");
}

void SelectPlace::OpenTreePanel() {
    if (towerInQueue || !allowSelection || TreePanel().CanvasIsActivate ||
        myGroundGo->GetInChildren<TreePlacer>()->actionUI)
        return;
    UIUpgrade& upgrade = *PlayerInfo::Ui("UpgradeTower").Get<UIUpgrade>();
    upgrade.UnshowRange();
    upgrade.GetTowerCurrentLvlData(gameObject(), towerData, treeCurrentLvl);
    PlayerInfo::Ui("Trash").Get<UItrash>()->selectedTower = gameObject();
    TreePanel().OpenAt(gameObject().Position());
    // Comes after UnshowRange, so that call cannot take away the circle drawn here.
    ShowSelected(true);
}
