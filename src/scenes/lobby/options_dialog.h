#pragma once

#include "platform/scene.h"

// The volume, the kind of battle that the battle button starts, and the game's links.
GameObject& AddOptionsDialog(GameObject& screen);
