#pragma once

#include "scenes/balance/story_guide.h"
#include "scenes/battle/battle_scene.h"

class Lvl1;
class WaveManagement;

// The guide of a story level that has a script: the step runner with its steps and their actions, the guide's bubbles,
// the skip button and the teaching pictures. The runner starts switched off; the scene's manager switches it on.
Lvl1& AddGuide(BattleScene& battle, const std::vector<GuideStep>& script, WaveManagement* waves);
