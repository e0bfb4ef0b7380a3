#pragma once

#include "scenes/battle/battle_scene.h"

// The two panels that stand in the world: a grown tree's, and the one that confirms or cancels a preview.
void AddTreePanels(const BattleScene& battle);
