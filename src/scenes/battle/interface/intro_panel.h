#pragma once

#include "frontend/intro/panel_initializing.h"
#include "scenes/battle/battle_scene.h"

// The curtain that presents both players before the battle; it shows until someone presents the battle on it.
PanelInitializing& AddIntroPanel(BattleScene& battle);
