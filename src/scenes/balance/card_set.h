#pragma once

#include <map>

#include "profile/cards/ennemy_data.h"
#include "profile/cards/item_data.h"

// The tree and warden cards of assets/balance, checked as they are read.
struct CardSet {
    // The current engine's; they last as long as it does.
    static const CardSet& Get() { return PerEngine<CardSet>(); }

    CardSet();

    std::map<TreeCode, ItemData> trees;
    std::map<WardenCode, EnnemyData> wardens;
};
