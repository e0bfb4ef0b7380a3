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
        if (level >= 1 && level <= std::ssize(warden.lvlBonusLife))
            warden.currentBonusLife = warden.lvlBonusLife[level - 1];
    }
}
