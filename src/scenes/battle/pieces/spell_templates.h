#pragma once

#include "battle/spells/spell_data.h"

// Gives the card the spell that it casts.
void DressSpell(SpellCard& card);
// The circle that the card aims with.
Template SpellZoneTemplate(const SpellCard& card);
// The colour of the spell's magic.
Color SpellColor(SpellType type);
