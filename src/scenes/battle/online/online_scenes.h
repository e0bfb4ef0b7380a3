#pragma once

#include "battle/player_info.h"
#include "platform/scene/scenes.h"

// The scene of each online mode, against a person or the computer, and the waiting room that leads there.
std::string OnlineSceneName(GroundType ground);
std::vector<SceneDefinition> OnlineScenes(int firstBuildIndex);
