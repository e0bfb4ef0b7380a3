#pragma once

#include "platform/scene.h"

// The lobby's two guides for new players: the invitation to the tutorial, and the walk to the first tree's growth.
void AddLobbyTutorial(GameObject& screen);
// `bar` is the bottom bar, `nest` the nest's panel.
void AddFirstSeedGuide(GameObject& screen, GameObject& bar, GameObject& nest);
