#pragma once

#include "platform/scene.h"

// The quest panel: a row for each quest with its progress and its claim button, each row with its own reward chest,
// and the red dot on the bar's quest button while a reward waits. The panel is parked off the screen rather than
// switched off, so that its rows keep the quests' progress whenever the lobby is loaded. `OpenQuests` opens it.
GameObject& AddQuestPanel(GameObject& screen, GameObject& bar);
