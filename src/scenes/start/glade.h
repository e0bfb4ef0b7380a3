#pragma once

#include "platform/scene.h"

// The forest clearing, with its drifting leaves, that the start-up screens stand in.
void AddGlade(GameObject& screen);
