/*
 * Turns requests for a scene into a change made at one point of the frame. A plain load only
 * records its target in next_; ChangeSceneIfDue then destroys the old scene's objects, builds the
 * new scene, raises onLoaded and starts the new components. A background load ends the same way,
 * but it first counts its progress up and waits for permission before it sets next_. The Scenes
 * functions look up a definition and hand it to the current engine's director.
 */
#include "platform/engine/scene/scene_director.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/scene/world.h"
#include "platform/log.h"
#include "platform/per_engine.h"

namespace {

// A scene is built within one frame, so a background load only paces itself to let its loading screen be seen.
constexpr float kProgressPerSecond = 2;

const SceneDefinition& Named(std::string_view name) {
    for (const auto& scene : Engine::Current().Options().scenes) {
        if (scene.name == name) return scene;
    }
    throw std::runtime_error(Text("there is no scene named \"", name, '"'));
}

const SceneDefinition& Numbered(int buildIndex) {
    for (const auto& scene : Engine::Current().Options().scenes) {
        if (scene.buildIndex == buildIndex) return scene;
    }
    throw std::runtime_error(Text("there is no scene with build index ", buildIndex));
}

}  // namespace

// next_ starts out set as well, so the first ChangeSceneIfDue builds the scene with build index 0.
SceneDirector::SceneDirector() : active_(&Numbered(0)), next_(active_) {}

std::shared_ptr<SceneLoad> SceneDirector::LoadInBackground(const SceneDefinition& scene) {
    inBackground_ = &scene;
    return load_ = std::make_shared<SceneLoad>();
}

void SceneDirector::AdvanceBackgroundLoad() {
    // The exact comparison works because the count below is capped at kReady itself. Setting next_
    // here lets the caller make the change in the same call.
    if (load_->progress == SceneLoad::kReady && load_->allowSceneActivation) {
        load_->progress = 1;
        load_->isDone = true;
        next_ = inBackground_;
    } else {
        load_->progress = std::min(load_->progress + kProgressPerSecond * Time::UnscaledDeltaTime(), SceneLoad::kReady);
    }
}

void SceneDirector::ChangeSceneIfDue() {
    // A plain load wins over a background one: with next_ already set, the progress stands still
    // and load_ is dropped.
    if (load_ && !next_) AdvanceBackgroundLoad();
    if (!next_) return;
    load_.reset();

    auto& world = PerEngine<World>();
    // Emptied before the build, so a load requested while the new scene is built or started is
    // kept for the next call.
    const SceneDefinition* scene = std::exchange(next_, nullptr);
    world.DestroyAllButKept();
    active_ = scene;
    Log::Info("Scene ", active_->name);
    world.Build(active_->build);
    onLoaded.Raise(active_->name);
    world.StartNewComponents();
}

void Scenes::Load(std::string_view name) {
    PerEngine<SceneDirector>().Load(Named(name));
}

void Scenes::Load(int buildIndex) {
    PerEngine<SceneDirector>().Load(Numbered(buildIndex));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    return PerEngine<SceneDirector>().LoadInBackground(Named(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int buildIndex) {
    return PerEngine<SceneDirector>().LoadInBackground(Numbered(buildIndex));
}

const SceneDefinition& Scenes::Active() {
    return PerEngine<SceneDirector>().Active();
}

Event<const std::string&>& Scenes::OnLoaded() {
    return PerEngine<SceneDirector>().onLoaded;
}
