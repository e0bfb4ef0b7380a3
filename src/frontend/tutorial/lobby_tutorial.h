#pragma once

#include "frontend/flow/open_scene.h"
#include "platform/ui.h"

// Invites a player who reaches the lobby before winning the first story level to play the tutorial.
class LobbyTutorial : public Component {
public:
    Ref<GameObject> tutorialPanel;
    Ref<Image> fillerimg;
    Ref<Label> progressTxt;
    Ref<Label> titleTutorial;
    Ref<OpenScene> openSceneButton;
    std::vector<std::string> tutorialScenes;  // in order
    std::vector<std::string> titleKey_ids;    // one a scene: the texts as they show
    std::string sceneToLoad;
    std::string titleKey_id;

private:
    void Start() override;
};
