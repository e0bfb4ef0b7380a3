/*
 * Restores each cached tree through its network view: first the lock, level and ground, then the
 * position, and last the range circle. WaitAndReset leaves half a second before ResetTree looks
 * the views up. An entry whose view is not found is skipped, and a tree without a SelectPlace or
 * AimAndShoot still gets its position.
 */
#include "multiplayer/watchdog/tree_re_spawn.h"

#include "battle/panels/line_circle_renderer.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "platform/log.h"

Routine TreeReSpawn::WaitAndReset() {
    Log::Info("StartResetTree called");
    co_await Seconds(kWaitSeconds);
    ResetTree();
}

void TreeReSpawn::ResetTree() {
    for (const TreeStatsCache& cached : treeStatsCacheList) {
        NetView* view = NetView::Find(cached.dTnetViewID);
        if (!view) continue;
        GameObject& tree = view->gameObject();
        Log::Info("Found Tree : ", tree.Name());
        if (SelectPlace* place = tree.Get<SelectPlace>()) {
            place->locked = true;
            place->treeCurrentLvl = cached.dTlvl;
            // A tree stands in its ground's tree folder.
            if (GameObject* folder = tree.Parent()) place->myGroundGo = folder->Parent();
        }
        AimAndShoot* shooting = tree.GetInChildren<AimAndShoot>().Get();
        if (shooting) shooting->TowerCurrentLvl = cached.dTlvl;
        tree.SetPosition({cached.dTpos.x, cached.dTpos.y});
        if (!shooting || !shooting->towerData) continue;
        LineCircleRenderer* circle = tree.Get<LineCircleRenderer>().Get();
        if (!circle) circle = &tree.Add<LineCircleRenderer>();
        // The cached level indexes the tower's level table directly, so level 0 reads the first
        // row and the row must exist.
        const float range = shooting->towerData->towerLvlData.at(cached.dTlvl).range;
        circle->ShowRange(true, range, tree.LocalScale().x);
        circle->ShowRange(false, range, tree.LocalScale().x);
    }
}
