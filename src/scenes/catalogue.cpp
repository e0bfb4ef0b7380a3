#include "scenes/catalogue.h"

#include "frontend/flow/scene_index.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/start/connection_scene.h"
#include "scenes/start/start_scene.h"
#include "scenes/story/story_scene.h"

std::vector<SceneDefinition> GameScenes() {
    return {
        {kStartScene, "Start", BuildStartScene},
        {kConnectionScene, "Connection", BuildConnectionScene},
        {2, "Story", BuildStoryScene},
        {kLobbyScene, "Lobby", BuildLobbyScene},
    };
}
