/*
 * Holds the trees' levels and bonus tables, and derives from them the bonuses that battles use.
 * Reloading reads the stored levels and sets the current bonuses, while the lookups by level read
 * the tables directly and change nothing. The tracking list is separate: it is filled and updated
 * by its own methods, and a reload does not touch it.
 */
#include "profile/levels/dt_datas_evolution.h"

#include "platform/log.h"
#include "platform/preferences.h"

namespace {

int FromLevel2(const std::vector<int>& bonuses, int level) {
    // Levels below 2 must leave first, as the subtraction would wrap round to a huge unsigned
    // index. With the built-in cannon table, level 4 reads index 2 and gives 7; level 12 would be
    // index 10 and is held to the last, 8.
    if (level < 2 || bonuses.empty()) return 0;
    return bonuses[std::min<std::size_t>(level - 2, bonuses.size() - 1)];
}

// The tree is passed by value but holds references, so these assignments reach the registry's own
// fields.
void Reload(const std::string& card, DTdatasEvolution::Tree tree) {
    tree.level = Preferences::GetInt(card + "lvl");
    if (tree.level == 1) tree.bonus = 0;
    // Level 3 reads index 1. Level 0, or one past the table, matches neither condition, so the old
    // bonus stays.
    if (tree.level >= 2 && tree.level - 2 < std::ssize(tree.bonusFromLevel2))
        tree.bonus = tree.bonusFromLevel2[tree.level - 2];
}

}  // namespace

void DTdatasEvolution::Awake() {
    if (!dTdatasEvolution.KeepFirst(this)) Log::Error("DTdatas is destroyed");
}

DTdatasEvolution::Tree DTdatasEvolution::Of(DTtype type) {
    // The rows must follow the order of `DTtype`, whose value is the index.
    const Tree trees[] = {
        {arrowCurrentUpgradeLvl, arrowCurrentBonusDmg, arrowTree_LvlBonusDmg},
        {saberCurrentUpgradeLvl, saberCurrentBonusDmg, saberTree_LvlBonusDmg},
        {canonCurrentUpgradeLvl, canonCurrentBonusDmg, canonTree_LvlBonusDmg},
        {manaCurrentUpgradeLvl, manaCurrentBonusDmg, manaTree_LvlBonusDmg},
    };
    return trees[static_cast<int>(type)];
}

int DTdatasEvolution::BonusDamage(TreeCode code) {
    // The two enums number the same tree differently, `arrowTree` being 1 in one and 0 in the
    // other, so they are matched by name. `purifying` has no counterpart and gives 0.
    const auto type = MemberNamed<DTtype>(NameOf(code));
    return type ? Of(*type).bonus : 0;
}

int DTdatasEvolution::BonusAt(DTtype type, int level) {
    return FromLevel2(Of(type).bonusFromLevel2, level);
}

int DTdatasEvolution::MotherBonusAt(int level) const {
    return FromLevel2(motherTree_LvlBonusLife, level);
}

void DTdatasEvolution::GetMyTreeCurrentLvl() {
    for (DTtype type : AllMembers<DTtype>()) Reload(NameOf(type), Of(type));
    Reload("mother", {motherCurrentUpgradeLvl, motherCurrentBonusLife, motherTree_LvlBonusLife});
    ancientDTcurrentUpgradeLvl = Preferences::GetInt(NameOf(AncientType::ancientOfDefense) + "lvl");
    ancientWardencurrentUpgradeLvl = Preferences::GetInt(NameOf(AncientType::ancientOfWarden) + "lvl");
}

void DTdatasEvolution::AddToList(DTtype dTtype_i, int lvl_i, bool unlocked_i) {
    const bool exist = std::ranges::count(dtDataTrackingList, NameOf(dTtype_i), &DTDatasTracking::dTtype) > 0;
    if (!exist) dtDataTrackingList.push_back({NameOf(dTtype_i), lvl_i, 0, unlocked_i});
}

// The time stamp is left as it is, and a type that is not listed is not added.
void DTdatasEvolution::UpdateDTdataTracklingList(DTtype dTtype_i, int lvl_i, bool unlocked_i) {
    for (DTDatasTracking& entry : dtDataTrackingList) {
        if (entry.dTtype != NameOf(dTtype_i)) continue;
        entry.lvl = lvl_i;
        entry.unlocked = unlocked_i;
    }
}

int DTdatasEvolution::GetDTLvl(DTtype dTtype_i) const {
    for (const DTDatasTracking& entry : dtDataTrackingList) {
        Log::Debug("DtDatasEvolution=> Searching for ", NameOf(dTtype_i), " found ", entry.dTtype);
        if (entry.dTtype == NameOf(dTtype_i)) return entry.lvl;
    }
    Log::Info("DTdatasEvolution => no info found for ", NameOf(dTtype_i));
    // An unlisted card thus looks the same as one listed at level 0.
    return 0;
}
