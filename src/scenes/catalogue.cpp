/*
 * Lists the game's scenes, each with its index, name and build function, the fixed ones first and
 * the online ones after them.
 */
#include "scenes/catalogue.h"

#include "frontend/flow/scene_index.h"
#include "scenes/battle/online/online_scenes.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/start/connection_scene.h"
#include "scenes/start/start_scene.h"
#include "scenes/story/story_scene.h"
#include "scenes/world_map/world_map_scene.h"

std::vector<SceneDefinition> GameScenes() {
    std::vector<SceneDefinition> scenes{
        {kStartScene, "Start", BuildStartScene}, {kConnectionScene, "Connection", BuildConnectionScene},
        {kStoryScene, "Story", BuildStoryScene}, {kWorldMapScene, "WorldMap", BuildWorldMapScene},
        {kLobbyScene, "Lobby", BuildLobbyScene},
    };
    // Online scenes are numbered from just after the lobby, so the lobby must keep the highest
    // index of the fixed scenes; one placed above it would clash.
    std::ranges::move(OnlineScenes(kLobbyScene + 1), std::back_inserter(scenes));
    return scenes;
}
