#pragma once

#include "platform/scene.h"

// What a held card tells about itself. Both are inactive until then, and the cards fill their labels by name.
GameObject& AddTreeDetails(GameObject& hud);
GameObject& AddWardenDetails(GameObject& card);
