#pragma once

#include "scenes/battle/battle_scene.h"

// The two endings of a battle: the victory screen with its stars, and the defeat screen.
void AddResultScreens(BattleScene& battle);
