#pragma once

#include "platform/scene.h"
#include "platform/ui/slider.h"

// A loading screen that waits for the player to go on.
class loadingScript : public Component {
public:
    Ref<GameObject> loadingScreenObject;
    Ref<Slider> slider;
    int sceneNumbSelect = 0;  // the build index that it loads when it starts
    Ref<GameObject> buttonToContinueGO;

    void LoadScreen(int sceneNumber_i);
    void LoadTheScene();

private:
    void Start() override;
    Routine LoadingScreen(int sceneNumber);

    std::shared_ptr<SceneLoad> async;
};
