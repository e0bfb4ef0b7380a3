#pragma once

#include "platform/scene.h"
#include "platform/skeleton.h"

// The forest clearing, with its drifting leaves, that the start-up screens stand in.
void AddGlade(GameObject& screen);
Skeleton& AddLogo(GameObject& screen);
