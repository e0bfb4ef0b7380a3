/*
 * Removes the selected tree, then brings the path graphs, the cell locks and the display up to
 * date. The panel closes even when no tree is selected.
 */
#include "battle/panels/ui_trash.h"

#include "battle/grid/path_shower.h"
#include "battle/panels/canvas_world.h"
#include "battle/player_info.h"
#include "battle/trees/select_place.h"
#include "frontend/audio/audio_manager.h"
#include "multiplayer/calls/net_tree.h"
#include "multiplayer/events/multi_spawn.h"
#include "platform/ui.h"

void UItrash::Start() {
    Get<Button>()->onClick.Subscribe(this, &UItrash::TowerToDestroy);
}

void UItrash::TowerToDestroy() {
    gameObject().GetInParent<CanvasWorld>()->Close();
    if (!selectedTower) return;
    AudioManager::audioManager->PlayThisAudioClip(trashSound, 1);
    // Only a locked tree with a nonzero id is announced by event. This comes before the removal
    // because the id is read from the tree.
    if (const SelectPlace& tree = *selectedTower->Get<SelectPlace>();
        MultiSpawn::RoomEvents(useNetwork, method2, multiSpawn) && tree.locked && tree.treeId != 0)
        multiSpawn->RE_IwantToTrash(tree.treeId);
    NetTree::Remove(*selectedTower);
    // Scanned after the removal, so that the tree no longer counts as an obstacle or keeps its
    // cells locked.
    Pathfinding::ScanAll();
    Vorlanth::GridVorlManager::ScanVorlGrid(PlayerInfo::playerInfo->ownerId, true);
    mapGridVorl->enableGridSprite(false, true);
    FindByType<PathShower>()->ShowPath(false);
    uitrashclic = true;
}
