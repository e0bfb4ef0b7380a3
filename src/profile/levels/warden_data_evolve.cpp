/*
 * Keeps each warden's level and bonus life, set together on a reload, and answers what any level
 * would give without changing them.
 */
#include "profile/levels/warden_data_evolve.h"

#include "platform/log.h"
#include "platform/preferences.h"

void WardenDataEvolve::Awake() {
    if (!wardenDataEvolve.KeepFirst(this)) Log::Error("WardenDatas is destroyed");
}

void WardenDataEvolve::GetMyWardenCurrentLvl() {
    for (WardenCode code : AllMembers<WardenCode>()) {
        Warden& warden = Of(code);
        const int level = warden.currentUpgradeLvl = Preferences::GetInt(NameOf(code) + "lvl");
        // Lists begin at level 1, so level 3 reads index 2.
        if (level >= 1 && level <= std::ssize(warden.lvlBonusLife))
            warden.currentBonusLife = warden.lvlBonusLife[level - 1];
    }
}

int WardenDataEvolve::BonusAt(WardenCode code, int level) {
    const std::vector<int>& bonuses = Of(code).lvlBonusLife;
    if (level < 1 || bonuses.empty()) return 0;
    // With ten entries, level 12 is held to index 9.
    return bonuses[std::min<std::size_t>(level - 1, bonuses.size() - 1)];
}
