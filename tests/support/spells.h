#pragma once

#include "battle/spells/spell_data.h"
#include "pilot/driver.h"

// A player's moves with a spell card, through the pointer. The card bar turns as needed.

// Presses the card and pulls it upward by that many world units, leaving the pointer down.
void LiftSpell(Driver& game, SpellType spell, float worldUnits);
// Lifts the card out of the bar, aims at that world point and lets go there.
void Cast(Driver& game, SpellType spell, Vec2 worldPoint);
