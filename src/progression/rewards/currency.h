#pragma once

#include "profile/player_data.h"

// Souls a player level that the battle-reward advertisements pay.
inline constexpr int kBattleSoulsALevel = 100;

// A currency's total after a gain, or a loss, which stays within 0 and the largest count: a stored total that was
// damaged, or a gain of a designer's typing, never wraps a balance round.
int Added(int total, int gain);

// Adds to the signed-in player's souls, seeds or drops (`&PlayerDATA::soulQty`), writes the new total and gives it.
int Pay(int PlayerDATA::*currency, int gain);
