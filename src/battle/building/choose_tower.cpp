/*
 * Turns one press on a card into either a zoom panel or a tree preview. OnPointerDown arms two
 * flags, and Update then follows the pointer each frame: a long enough upward pull goes to
 * ConfirmTower, anything less keeps timing the hold. ConfirmTower makes the preview and hands it
 * to TreePlacer, which moves it from then on, and to the confirm and cancel buttons. The card
 * plays no part in paying for the tree or growing it.
 */
#include "battle/building/choose_tower.h"

#include "battle/building/tree_placer.h"
#include "battle/building/ui_confirm.h"
#include "battle/grid/grid_vorl.h"
#include "battle/panels/line_circle_renderer.h"
#include "battle/panels/ui_close.h"
#include "battle/panels/ui_trash.h"
#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "battle/watch_ennemy_base.h"
#include "frontend/text/card_names.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/calls/net_tree.h"
#include "multiplayer/events/multi_spawn.h"
#include "platform/input.h"
#include "platform/log.h"

namespace {

constexpr float kPullToPlace = 1;  // world units
constexpr double kHoldSeconds = 0.5;
constexpr int kPreviewOrder = 888;
constexpr Color kPreviewTint{1, 1, 1, 0.8f};

// The key of what the attack type is good for.
const char* Strength(const std::string& attackType) {
    if (attackType == "Arrow") return "strongFabric_id";
    if (attackType == "Magic") return "strongPlate_id";
    if (attackType == "Bullet") return "strongStone_id";
    if (attackType == "Steel") return "neutralDamage_id";
    // Any other attack type gives null, which makes FillZoom skip the attack row.
    return nullptr;
}

std::string Said(std::string_view key) {
    return TextLocaliserUI::TranslateDynamically(key);
}

}  // namespace

void ChooseTower::Start() {
    gameObject().FindBelow("txt")->Get<Label>()->text = Text(towerData->towerLvlData[0].Cost);
}

void ChooseTower::OnPointerDown(const PointerEvent&) {
    // Both flags copy the button's state, so a press on a disabled card starts neither the hold
    // nor the pull.
    buttonPressed = clicking = Get<Button>()->interactable;
    mousePosClick = Input::PointerInWorld();
}

void ChooseTower::ButtonRelease() {
    if (Input::PointerReleased()) buttonPressed = false;
}

void ChooseTower::Update() {
    // The release is read before the pull is measured, so a frame in which the pointer is let go
    // can't make a preview.
    ButtonRelease();
    if (!buttonPressed) return;
    // Only height counts. Pressed at y = 2, the card gives its preview once the pointer is above y
    // = 3; at exactly 3, or after a purely sideways move, it is still a hold.
    Input::PointerInWorld().y > mousePosClick.y + kPullToPlace ? ConfirmTower() : HoldClickManager();
}

void ChooseTower::HoldClickManager() {
    if (!clicking) return;
    clickDuration += Time::DeltaTime();
    // With frames of 0.2 seconds the sum runs 0.2, 0.4, 0.6, so the panel opens on the third. Once
    // it is active this returns early, and the labels aren't filled again each frame.
    if (clickDuration <= kHoldSeconds || panelZoom->ActiveSelf()) return;
    FillZoom();
    panelZoom->SetActive(true);
}

void ChooseTower::EndHold() {
    // The time must go back to zero here, or the next press would start with what this one had
    // gathered and open the panel too soon.
    clickDuration = 0;
    clicking = false;
    panelZoom->SetActive(false);
}

void ChooseTower::FillZoom() const {
    // A card describes the tree as it is first built, so cost, damage and pollution come from row
    // 0 of the level data.
    const TowerLvlData& row = towerData->towerLvlData[0];
    const auto show = [&](const char* name, std::string text) {
        panelZoom->FindBelow(name)->Get<Label>()->text = std::move(text);
    };
    panelZoom->FindBelow("Image")->Get<Image>()->sprite = towerData->dtCard;
    show("TowerName", TreeName(*towerData));
    show("SparthenCost", Text(row.Cost));
    show("pollution", Text(Said("pollutionRate_id"), row.Pollution));
    show("Dmg", Text(Said("zoomDamage_id"), row.minDamage, '-', row.maxDamage));
    show("Aim", Said(towerData->canAttackAir ? "aimGroundAir_id" : "aimGround_id"));
    if (const char* strength = Strength(towerData->AttackType))
        show("attackType", Text(Said("zoomAttackType_id"), AttackName(towerData->AttackType), Said(strength)));
    panelZoom->FindBelow("Weapon")->SetActive(!towerData->passive);
    panelZoom->FindBelow("Wall")->SetActive(towerData->passive);
}

void ChooseTower::ConfirmTower() {
    EndHold();
    // Cleared before any early return, so Update calls this at most once per press, even when the
    // battle is over or no preview can be made.
    buttonPressed = false;
    if (PlayerInfo::playerInfo->battleEnded) return;
    chooseTowerClick = true;
    UIclose::CloseTreePanel();
    // The preview grows on the own ground, which must be in view under the finger.
    if (WatchEnnemyBase* watch = FindByType<WatchEnnemyBase>(); watch && watch->watchingEnnemy) {
        watch->CameraPlayerPosition();
    }
    if (ScrollView* list = gameObject().GetInParent<ScrollView>()) {
        // The drag that pulled the card out goes on moving the preview, so the list must not
        // scroll along with it.
        list->SetEnabled(false);
        list->content->SetAnchoredPosition({});
    }

    GameObject& ground = *PlayerInfo::playerInfo->myGroundParent;
    TreePlacer& placer = *ground.GetInChildren<TreePlacer>();
    GameObject* made = MakePreview(ground);
    if (!made) return Log::Warning("ChooseTower: no preview can be made now");
    GameObject& tree = *made;
    placer.mapGridVorl->enableGridSprite(true, true);
    // With no offset the tree goes to the pointer's own cell. The placer's snapOffsetX and
    // snapOffsetY come in only when its own update moves the tree.
    placer.Snap(tree, {});
    Log::Info("Passing Treeplacer : tree is ", tree.Name(), "for ", ground.Name());
    // From here TreePlacer follows the pointer with the tree and asks for confirmation at the
    // release. The confirm and cancel buttons must get the same tree, since each acts on its own
    // reference.
    placer.treeUnderConstruction = tree;
    PlayerInfo::Ui("Confirm").Get<UIconfirm>()->GetTowerCurrentSelection(tree, towerData);
    UItrash& cancel = *PlayerInfo::Ui("Cancel").Get<UItrash>();
    cancel.selectedTower = tree;
    cancel.mapGridVorl = placer.mapGridVorl;
}

GameObject* ChooseTower::MakePreview(GameObject& ground) const {
    const Vec2 start{startOffsetX, startOffsetY};
    const bool remoteCalls = MultiSpawn::RemoteCalls(useNetwork, method2, multiSpawn);
    // The network is given the offset alone, while the local copy needs a world position. With the
    // ground at (10, 0) and an offset of (1, 2), the local preview is made at (11, 2).
    GameObject* made =
        remoteCalls ? multiSpawn->link->Instantiate(NetTree::PathOf(towerData->itemGO), start)
                    : &Instantiate(towerData->itemGO, ground.Position() + start, 0, ground.FindBelow("-TowerPlayer-"));
    if (!made) return nullptr;
    GameObject& tree = *made;
    SelectPlace& place = *tree.Get<SelectPlace>();
    if (!remoteCalls) place.ownerId = playerNumb;  // else the network's owner
    place.myGroundGo = ground;
    place.useNetwork = useNetwork && MultiSpawn::Drives(multiSpawn);
    place.methode2 = method2;
    place.towerGridVorl->gridRefId = playerNumb;
    place.towerGridVorl->enableGridSprite(true, true);

    Skeleton& body = *tree.GetInChildren<Skeleton>();
    body.sortingLayer = SortingLayer::Foreground;
    body.sortingOrder = kPreviewOrder;
    body.color = kPreviewTint;
    tree.Add<LineCircleRenderer>().ShowRange(!towerData->passive, towerData->towerLvlData[0].range,
                                             tree.LocalScale().x);
    // A preview must not fire while it is dragged. Passive trees aren't asked for a weapon at all.
    if (!towerData->passive) tree.Get<AimAndShoot>()->SetEnabled(false);
    return &tree;
}
