#pragma once

#include <map>

#include "profile/levels/warden_data_evolve.h"
#include "progression/growth/growth_rows.h"

// The growth tables of assets/balance/growth.json, checked as they are read: every card can be reached by play
// alone. A warden's row also gives the bonus life of the level it leads to, which the warden registry starts with;
// the trees' and the mother tree's bonuses are the registry's own until the operator's balancing comes in.
struct GrowthTable {
    static constexpr int kTreesOfANewProfile = 0;  // and nothing earns more

    // The current engine's.
    static const GrowthTable& Get() { return PerEngine<GrowthTable>(); }

    GrowthTable();

    struct WardenCard {
        std::vector<WardenToUpgrade> rows;
        std::vector<int> bonus;  // of the level that each row leads to
    };
    std::map<DTtype, std::vector<TypeToUpgrade>> trees;
    std::map<WardenCode, WardenCard> wardens;
    std::vector<MotherLvl> mother;
    struct AncientRow {
        AncientLvlEvol row;  // without its cards, which the scene has
        std::vector<DTtype> trees;
        std::vector<WardenCode> wardens;
    };
    std::map<AncientType, std::vector<AncientRow>> ancients;

    // Gives the warden registry the bonus life of each level from this table.
    void GiveBonuses(WardenDataEvolve& wardens) const;
};
