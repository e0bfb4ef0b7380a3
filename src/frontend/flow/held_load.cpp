/*
 * Splits a background load in two: a routine that waits until the scene is ready, and a later call
 * that lets it activate.
 */
#include "frontend/flow/held_load.h"

#include "platform/log.h"

Routine ShowHeldLoad(std::shared_ptr<SceneLoad> load, Ref<GameObject> panel, Ref<Slider> bar) {
    // Must come before the wait, or the scene could take over as soon as it has loaded.
    load->allowSceneActivation = false;
    panel->SetActive(true);
    while (load->progress < SceneLoad::kReady) {
        bar->SetValue(load->progress);
        co_await NextFrame();
    }
    bar->SetValue(1);
}

void ReleaseHeldLoad(SceneLoad& load) {
    load.allowSceneActivation = true;
    Log::Info("Loading the scene");
}
