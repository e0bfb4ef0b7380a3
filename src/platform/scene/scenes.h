#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/event.h"

struct SceneDefinition {
    int buildIndex = 0;
    std::string name;
    std::function<void()> build;  // makes and wires the scene's objects
};

// A scene on its way, while the old one still runs.
struct SceneLoad {
    // Where the progress stops while activation is held.
    static constexpr float kReady = 0.9f;

    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
};

// A scene change happens before the next frame, and destroys every object that is not kept. Asking for a scene that
// does not exist throws.
namespace Scenes {

void Load(std::string_view name);
void Load(int buildIndex);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);

const SceneDefinition& Active();
// Raised with the new scene's name, after its components woke and before they start.
Event<const std::string&>& OnLoaded();

}  // namespace Scenes
