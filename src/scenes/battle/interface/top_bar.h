#pragma once

#include "scenes/battle/battle_scene.h"

// The message line, the floating messages and the flash of a lost life.
void AddMessages(BattleScene& battle);
// The wallet, the clock with its banner, the camera switch and the left-hand toggle.
void AddTopBar(BattleScene& battle);
