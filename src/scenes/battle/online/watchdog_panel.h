#pragma once

#include "multiplayer/watchdog/net_room.h"
#include "scenes/battle/battle_scene.h"

// The watchdog of an online battle, with the curtain that says whose link is lost and how long is left.
NetRoom& AddWatchdogPanel(BattleScene& battle);
