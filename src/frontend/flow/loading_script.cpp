/*
 * Loads the selected scene in the background from the start, and shows the continue button once
 * the scene is ready; the click then lets it activate.
 */
#include "frontend/flow/loading_script.h"

#include "frontend/flow/held_load.h"

void loadingScript::Start() {
    buttonToContinueGO->Get<Button>()->onClick.Subscribe(this, &loadingScript::LoadTheScene);
    LoadScreen(sceneNumbSelect);
}

void loadingScript::LoadScreen(int sceneNumber_i) {
    // Ends the routine of an earlier call, so that two loads do not drive the same bar.
    StopAllRoutines();
    StartRoutine(LoadingScreen(sceneNumber_i));
}

void loadingScript::LoadTheScene() {
    if (async) ReleaseHeldLoad(*async);
}

Routine loadingScript::LoadingScreen(int sceneNumber) {
    async = Scenes::LoadInBackground(sceneNumber);
    co_await ShowHeldLoad(async, loadingScreenObject, slider);
    buttonToContinueGO->SetActive(true);
}
