#pragma once

#include <map>

#include "battle/spells/spell_data.h"

// The spell cards of assets/balance, checked as they are read.
struct SpellSet {
    // The current engine's; they last as long as it does.
    static const SpellSet& Get() { return PerEngine<SpellSet>(); }

    SpellSet();

    std::map<SpellType, SpellCard> spells;
};
