#pragma once

#include <vector>

#include "platform/scene.h"

// Every scene of the game.
std::vector<SceneDefinition> GameScenes();
