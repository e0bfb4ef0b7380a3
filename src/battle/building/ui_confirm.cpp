/*
 * Decides what becomes of a preview when it is confirmed. OnClickConfirm checks the ground, the
 * wardens' path and the supply of ids, then takes the payment, and ends in DestroyDT, DropPreview
 * or Grow. Grow roots the tree, rescans the paths and passes the news on in the way the network
 * mode asks for. A later path check can still overturn a build, through EL_OnEventPathBlocked,
 * which gives the money back.
 */
#include "battle/building/ui_confirm.h"

#include "battle/brief_text.h"
#include "battle/grid/grid_vorl.h"
#include "battle/grid/path_shower.h"
#include "battle/layers.h"
#include "battle/panels/canvas_world.h"
#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "frontend/audio/master_source.h"
#include "frontend/text/system_info_txt.h"
#include "frontend/text/text_localiser_ui.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "multiplayer/calls/net_tree.h"
#include "multiplayer/events/batch_numbering.h"
#include "multiplayer/events/multi_spawn.h"
#include "platform/log.h"
#include "platform/random.h"
#include "profile/levels/dt_datas_evolution.h"
#include "services/war_achievement.h"

void UIconfirm::Start() {
    Get<Button>()->onClick.Subscribe(this, &UIconfirm::OnClickConfirm);
    TMPtext = PlayerInfo::Ui("TextUI").Get<Label>();
    sparthenUI = FindByType<Sparthen>();
    mapGridVorl = PlayerInfo::playerInfo->myGroundParent->FindBelow("MapGridVorl")->Get<GridVorl>();
    audioSource = AddAudioSource(gameObject());
    pathShower = FindByType<PathShower>();
    pathShower->OnEventBlocking.Subscribe(this, &UIconfirm::EL_OnEventPathBlocked);
}

bool UIconfirm::RoomEvents() const {
    return MultiSpawn::RoomEvents(useNetwork, methode2, multiSpawn);
}

bool UIconfirm::RemoteCalls() const {
    // The remote calls are sent through theNetView, so without it the tree is grown as a local
    // one.
    return MultiSpawn::RemoteCalls(useNetwork, methode2, multiSpawn) && theNetView;
}

void UIconfirm::GetTowerCurrentSelection(GameObject& selectedTower_i, const ItemData* towerData_i) {
    selectedTower = selectedTower_i;
    towerData = towerData_i;
}

void UIconfirm::OnClickConfirm() {
    // selectedTower still holds the last tree after a build, so a locked one is turned away here
    // before anything is charged.
    if (!selectedTower || selectedTower->Get<SelectPlace>()->locked) return;
    if (PlayerInfo::playerInfo->battleEnded) return DropPreview();
    audioSource->PlayOneShot(UIclic);
    const Footing footing = Footing::Under(*selectedTower, PlayerInfo::playerInfo->ownerId);
    // Grow raises treeCount before using it, so the last tree allowed carries exactly
    // kLargestCount and the next one is refused.
    const bool outOfIds = RoomEvents() && treeCount >= BatchNumbering::kLargestCount;
    if (!footing.Buildable() || pathShower->pathIsBlocking || outOfIds) {
        Log::Info("Impossible to build here : DT On ground =", footing.cells,
                  "/4 boxes with numbCollisionOn =", footing.numbCollisionOn);
        return DestroyDT();
    }
    // Payment comes after every other check, so a refusal costs nothing. canUse is read straight
    // afterwards as the answer to whether the cost could be paid.
    sparthenUI->SpendSparthen(towerData->towerLvlData[0].Cost, 0, false);
    if (sparthenUI->canUse) return Grow(*selectedTower);
    DropPreview();
    gameObject().GetInParent<CanvasWorld>()->Close();
}

void UIconfirm::Grow(GameObject& tree) {
    UIconfirmClick = true;
    tree.Get<SystemInfoTxt>()->UpdateText(Text('-', towerData->towerLvlData[0].Cost));
    tree.Get<SelectPlace>()->TakeRoot();
    if (RemoteCalls() && tree.Get<NetTree>()) {
        CallEveryBoard(tree);
    } else {
        // The layers must be set before the scan below, so that the graphs are rebuilt with the
        // tree as an obstacle.
        tree.SetLayer(Layer::kLocalTree);
        tree.GetInChildren<SpriteRenderer>()->gameObject().SetLayer(Layer::kObstacle);
    }
    Pathfinding::Scan({Graph::kMine, Graph::kMineWithPreview});
    Vorlanth::GridVorlManager::ScanVorlGrid(PlayerInfo::playerInfo->ownerId, true);

    // The number can repeat, so the name identifies nothing; across boards a tree is known by its
    // treeId or its network view.
    tree.SetName(Text(tree.Name(), Random::Int(0, 999)));
    if (sendAnalytics) TutorialManager::ReportStep(towerData->itemName, "add");
    // Only the trees that the room's events tell of count.
    if (warAchievement && useNetwork && methode2) warAchievement->AddToTrees(static_cast<int>(towerData->treecode));
    // This gives the tree its treeId, which EL_OnEventPathBlocked needs to take it back from the
    // other board, so it precedes the path check below.
    if (RoomEvents()) Announce(tree);
    mapGridVorl->enableGridSprite(false, true);
    pathShower->GetAnticheatPath(tree);
    pathShower->ShowPath(false);
}

// The other board builds its copy from the card of that code, with the owner's bonus damage.
void UIconfirm::Announce(GameObject& tree) {
    const int owner = PlayerInfo::playerInfo->ownerId;
    const TreeCode code = towerData->treecode;
    const int bonusDmg = DTdatasEvolution::dTdatasEvolution ? DTdatasEvolution::dTdatasEvolution->BonusDamage(code) : 0;
    if (!towerData->passive) {
        AimAndShoot& weapon = *tree.Get<AimAndShoot>();
        weapon.useNetwork = weapon.method2 = true;
        weapon.bonusDmg = bonusDmg;
        weapon.multiSpawn = multiSpawn;
    }
    SelectPlace& place = *tree.Get<SelectPlace>();
    // The count is raised first, so ids start at 1. Two trees with the same owner and code still
    // differ by their count.
    place.treeId = BatchNumbering::Id(owner, static_cast<int>(code), ++treeCount);
    if (theNetView && multiSpawn->link)
        multiSpawn->link->Rpc(*theNetView, "RPC_UpdateAstar", Rooms::Receivers::all, true, {});
    // The position is relative to the tree's parent, not to the world.
    const Vec2 at = tree.LocalPosition();
    multiSpawn->RE_IwantToGrow(owner, code, place.treeId, {at.x, at.y, 0}, tree, bonusDmg);
}

// Where it stands first, so that a board that joins later has it there before it grows; every board then grows it
// and walks its wardens round it. No event tells of it: the network has made it everywhere already.
void UIconfirm::CallEveryBoard(GameObject& tree) {
    tree.Get<NetTree>()->Settle();
    RoomLink& link = *multiSpawn->link;
    // The view id tells each board which tree is meant. The layer call goes out before the rescan,
    // in the same order as for a local tree.
    link.Rpc(*theNetView, "RPC_changeTreeLayer", Rooms::Receivers::all, true,
             {std::int32_t{tree.Get<NetView>()->ViewId()}});
    link.Rpc(*theNetView, "RPC_UpdateAstar", Rooms::Receivers::all, true, {});
}

void UIconfirm::DestroyDT() {
    SayNo();
    DropPreview();
}

void UIconfirm::DropPreview() {
    // The field is emptied before the tree is removed, so it never points at a removed one. With
    // no preview the grid and path are still tidied.
    if (const Ref<GameObject> tree = std::exchange(selectedTower, nullptr)) NetTree::Remove(*tree);
    mapGridVorl->enableGridSprite(false, true);
    pathShower->ShowPath(false);
}

void UIconfirm::SayNo() {
    StartRoutine(ShowBriefly(TMPtext, TextLocaliserUI::TranslateDynamically("buildRefused_id")));
    audioSource->PlayOneShot(cantBuildhere);
}

// A preview begun since is left alone.
void UIconfirm::EL_OnEventPathBlocked(const SelectPlace& removed) {
    Log::Info("UIConfirm : Double check has detected a potential blocked path");
    SayNo();
    // Unlike a dropped preview, this tree was already paid for. The cost comes from the removed
    // tree's own data, because towerData may by now belong to a newer preview.
    sparthenUI->Refund(removed.towerData->towerLvlData[0].Cost);
    // An id of 0 means the tree was never announced, so there is nothing to take back.
    if (RoomEvents() && removed.treeId != 0) multiSpawn->RE_IwantToTrash(removed.treeId);
}
