#pragma once

#include "platform/scene.h"

// The player's hearts in the lobby's top bar, with the one on its way back filling.
void AddHeartsWell(GameObject& bar);
