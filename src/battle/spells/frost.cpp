/*
 * Keeps the count of freezes on the tree itself, so overlapping spells need not know of each
 * other.
 */
#include "battle/spells/frost.h"

#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"

void Frost::Freeze(GameObject& tree) {
    ++tree.GetOrAdd<Frost>().freezes_;
    if (AimAndShoot* weapon = tree.Get<AimAndShoot>()) weapon->SetEnabled(false);
}

void Frost::Thaw(GameObject& tree) {
    Frost* frost = tree.Get<Frost>();
    if (!frost || --frost->freezes_ > 0) return;
    Destroy(frost);
    // The count is dropped in either case; after the battle only the weapon stays off.
    if (PlayerInfo::playerInfo->battleEnded) return;
    if (AimAndShoot* weapon = tree.Get<AimAndShoot>()) weapon->SetEnabled(true);
}
