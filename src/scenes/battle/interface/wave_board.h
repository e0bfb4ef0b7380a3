#pragma once

#include "battle/waves/wave_management.h"
#include "multiplayer/defence/defence_waves.h"
#include "scenes/battle/battle_scene.h"

// The runner of a solo level's waves, with its countdown under the clock, its announcements and its end panel. The
// wardens come in at the player's entry.
WaveManagement& AddWaveRunner(BattleScene& battle);
// The defence mode's waves, the same for both sides, with the same countdown and announcements.
DefenceWaves& AddDefenceWaves(BattleScene& battle);
