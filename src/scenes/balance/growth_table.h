#pragma once

#include <map>

#include "profile/levels/dt_datas_evolution.h"
#include "profile/levels/warden_data_evolve.h"
#include "progression/growth/growth_rows.h"

// The growth tables of assets/balance/growth.json, checked as they are read: every card can be reached by play
// alone. Each row also gives the bonus of the level it leads to, which the level registries take from here.
struct GrowthTable {
    static constexpr int kTreesOfANewProfile = 0;  // and nothing earns more

    // The current engine's.
    static const GrowthTable& Get() { return PerEngine<GrowthTable>(); }

    GrowthTable();

    template <class Row>
    struct Card {
        std::vector<Row> rows;
        std::vector<int> bonus;  // of the level that each row leads to
    };
    std::map<DTtype, Card<TypeToUpgrade>> trees;
    std::map<WardenCode, Card<WardenToUpgrade>> wardens;
    Card<MotherLvl> mother;
    struct AncientRow {
        AncientLvlEvol row;  // without its cards, which the scene has
        std::vector<DTtype> trees;
        std::vector<WardenCode> wardens;
    };
    std::map<AncientType, std::vector<AncientRow>> ancients;

    // Gives the registries the bonuses of each level from this table.
    void GiveBonuses(DTdatasEvolution& trees, WardenDataEvolve& wardens) const;
};
