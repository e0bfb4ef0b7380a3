#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

// The start-up gate: shows how the sign-in and the load are going, has them tried again when they stop, and lets the
// player through to the lobby or the first story scene.
class Connexion : public Component {
public:
    std::string lvl1_halfd;    // the first story scene
    bool forceVersion = true;  // lets any version through
    Ref<Label> connexionStatus;
    Ref<Label> troubleStatus;  // its parent is shown while it has something to say
    Ref<GameObject> updatePanel;
    Ref<Label> updateStatus;           // on that panel: the version to get
    Ref<GameObject> panelWaitAndLoad;  // with a slider below it
    // The three lights.
    Ref<Image> signInSuccess;
    Ref<Image> authentificateSuccess;
    Ref<Image> datasSuccess;

private:
    void Update() override;
    void GetConnexionStatus();
    void CheckVersion();
    void ExplainTrouble();
    Routine WaitAndReboot();
    void LoadLobbyScene();
    Routine LoadingScreen(std::string sceneName);

    bool connectedToCloud_i = false;
    bool versionOk_i = false;
    bool stopUpdate = false;
    bool reAtempt = false;
    std::string trouble_;  // the key of the text shown
};
