#pragma once

#include "platform/scene/scenes.h"

// Knows the running scene and the one asked for, and makes the change.
class SceneDirector {
public:
    SceneDirector();

    Event<const std::string&> onLoaded;

    const SceneDefinition& Active() const { return *active_; }
    void Load(const SceneDefinition& scene) { next_ = &scene; }
    std::shared_ptr<SceneLoad> LoadInBackground(const SceneDefinition& scene);
    void ChangeSceneIfDue();

private:
    void AdvanceBackgroundLoad();

    const SceneDefinition* active_;
    const SceneDefinition* next_;
    const SceneDefinition* inBackground_ = nullptr;
    std::shared_ptr<SceneLoad> load_;
};
