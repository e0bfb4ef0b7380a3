/*
 * Offers, charges for and applies a tree's next level. GetTowerCurrentLvlData must run first, as
 * it stores the tree, its data, its level and the price that a later click uses. A paid upgrade
 * changes the local tree before TellOtherBoard passes the new level on.
 */
#include "battle/panels/ui_upgrade.h"

#include "battle/brief_text.h"
#include "battle/panels/canvas_world.h"
#include "battle/sparthen.h"
#include "battle/trees/anim_auto_kill.h"
#include "battle/trees/select_place.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/watchdog/tree_re_spawn.h"
#include "platform/text_format.h"
#include "services/war_achievement.h"

void UIUpgrade::Start() {
    Get<Button>()->onClick.Subscribe(this, &UIUpgrade::TowerToUpgrade);
}

bool UIUpgrade::AtTopLevel() const {
    // Levels count from 0: with three entries of level data, level 2 is the top, since 2 + 1 >= 3.
    // This test also keeps the lookup of the next level's cost within the list.
    return towerData->passive || towerCurrentLvl + 1 >= std::ssize(towerData->towerLvlData);
}

void UIUpgrade::GetTowerCurrentLvlData(GameObject& selectedTower_i, const ItemData* towerData_i,
                                       int currentTowerLvl_i) {
    selectedTower = selectedTower_i;
    towerData = towerData_i;
    towerCurrentLvl = currentTowerLvl_i;
    cost = AtTopLevel() ? 0 : towerData->towerLvlData[towerCurrentLvl + 1].Cost;
    sparthenCost->text = AtTopLevel() ? "" : Text(cost);
    // Disables the graphics rather than the object, so they can be enabled again for the next
    // tree.
    for (Graphic* part : gameObject().GetAllInChildren<Graphic>()) part->SetEnabled(!AtTopLevel());
    onTreeSelected.Raise(*towerData, towerCurrentLvl);
}

void UIUpgrade::TowerToUpgrade() {
    // A tree still being placed can't be upgraded; the click then only closes the panel.
    if (selectedTower && selectedTower->Get<SelectPlace>()->locked) {
        AtTopLevel() ? StartRoutine(ShowBriefly(TMPtextMain, TextLocaliserUI::TranslateDynamically("maxLevelFor_id") +
                                                                 selectedTower->Name()))
                     : PayAndUpgrade();
        UnshowRange();
    }
    gameObject().GetInParent<CanvasWorld>()->Close();
}

void UIUpgrade::PayAndUpgrade() {
    Sparthen& wallet = *FindByType<Sparthen>();
    wallet.SpendSparthen(cost, 0, false);
    // Read after the spending call, this tells whether the payment went through; if not, the level
    // stays as it is.
    if (!wallet.canUse) return;
    if (towerCurrentLvl == 0) upgradeClick = true;
    SelectPlace& tree = *selectedTower->Get<SelectPlace>();
    // Raises the stored level and the tree's level together, so TellOtherBoard sends the new one.
    tree.SetLevel(++towerCurrentLvl);
    TellOtherBoard(tree);
    Instantiate(upgradeCircle, selectedTower->Position()).Add<AnimAutoKill>();
    AudioManager::audioManager->PlayThisAudioClip(upgradeSound, 1);
    if (warAchievement) warAchievement->UpgradeCounter();
}

void UIUpgrade::TellOtherBoard(const SelectPlace& tree) const {
    const NetView* view = tree.Get<NetView>();
    // The cached level is updated whichever network mode is in use, provided the tree has a view.
    if (const Ref<TreeReSpawn> cache = FindByType<TreeReSpawn>(); cache && view) {
        for (TreeStatsCache& entry : cache->treeStatsCacheList) {
            if (entry.dTnetViewID == view->ViewId()) entry.dTlvl = towerCurrentLvl;
        }
    }
    if (MultiSpawn::RoomEvents(useNetwork, method2, multiSpawn) && tree.treeId != 0)
        return multiSpawn->RE_Upgrade(tree.treeId, towerCurrentLvl);
    if (MultiSpawn::RemoteCalls(useNetwork, method2, multiSpawn) && view && theNetView) {
        // The label counts from 1, unlike the stored level: level 1 is sent as "Lvl2".
        multiSpawn->link->Rpc(*theNetView, "RPC_UpdateTree", Rooms::Receivers::all, true,
                              {std::int32_t{view->ViewId()}, Text("Lvl", towerCurrentLvl + 1)});
    }
}

void UIUpgrade::UnshowRange() {
    if (selectedTower) selectedTower->Get<SelectPlace>()->ShowSelected(false);
}
