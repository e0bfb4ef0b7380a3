#pragma once

#include "platform/scene.h"

// The lobby's way into an online battle: the battle button, the choice of mode, the panel that says a heart is
// missing, the search, and the connection that they go through.
void AddBattleButtons(GameObject& screen);
