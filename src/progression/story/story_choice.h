#pragma once

#include "platform/per_engine.h"

// The story level that the next story scene plays: the one picked on the world map, a replay too. With no level
// picked the scene plays the first level of its series not won yet, and its first level when that lies beyond it.
struct StoryChoice {
    int level = 0;      // from 1; 0 when none is picked
    bool half = false;  // of the half-ground series

    static StoryChoice& Current() { return PerEngine<StoryChoice>(); }
};
