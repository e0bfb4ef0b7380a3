/*
 * Shows or hides the tutorial invitation when the lobby starts, and points its button at the first
 * tutorial scene.
 */
#include "frontend/tutorial/lobby_tutorial.h"

#include "platform/text_format.h"
#include "profile/player_data.h"

void LobbyTutorial::Start() {
    const PlayerDATA* profile = PlayerDATA::playerData;
    // A missing profile or an empty level list counts as the first level not won, so the panel
    // shows.
    if (profile && !profile->lvlArray.empty() && profile->lvlArray[0]) {
        tutorialPanel->SetActive(false);
        return;
    }
    tutorialPanel->SetActive(true);
    if (tutorialScenes.empty()) return;
    sceneToLoad = tutorialScenes.front();
    titleKey_id = titleKey_ids.empty() ? "" : titleKey_ids.front();
    titleTutorial->text = titleKey_id;
    progressTxt->text = Text(0, "/", tutorialScenes.size());
    fillerimg->fillAmount = 0;
    openSceneButton->sceneToLoad = sceneToLoad;
}
