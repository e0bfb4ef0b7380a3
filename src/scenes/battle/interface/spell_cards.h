#pragma once

#include "scenes/battle/battle_scene.h"

// The card bar's panel of spells, and the panel that tells what a held spell does.
void AddSpellCards(BattleScene& battle);
