#include "scenes/catalogue.h"

#include "scenes/start/start_scene.h"

std::vector<SceneDefinition> GameScenes() {
    return {
        {0, "Start", BuildStartScene},
    };
}
