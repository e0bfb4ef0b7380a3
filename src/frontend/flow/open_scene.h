#pragma once

#include "multiplayer/network_controller.h"
#include "platform/rooms.h"
#include "platform/scene.h"
#include "platform/ui.h"

class Authentificate;

// A button that changes the scene. It does each thing whose flag is set. Whenever the player has left an online room,
// it takes them to the lobby.
class OpenScene : public RoomCallbacks {
public:
    bool usedAsButton = false;  // follows the button on its own object

    // Loads `sceneToLoad`, at once or behind a panel with a slider below it.
    bool useAsSimple = false;
    std::string sceneToLoad;
    bool useSyncPanel = false;
    Ref<Image> panelWaitAndLoad;

    // Enters the lobby when signed in and connected, or says why not.
    bool loadOnConnectSuccess = false;
    Ref<NetworkController> networkController;
    Ref<GameObject> errorPanel;
    Ref<Label> connectStatus;
    Ref<Label> authStatus;
    Ref<Label> versionStatus;
    Ref<GameObject> ChooseAuth;

    // Leaves the online room, keeping the seat for a while; as a give-up it also counts a defeat.
    bool useAsLeavingRoom = false;
    bool usedAsGiveUp = false;

    void ChangeScene();
    // Adds one to the stored count, even if the scene changes meanwhile.
    static void AddDefeat();
    Routine LoadingScreen(std::string sceneName);
    void LoadTheScene(const std::string& sceneName_i);

private:
    void Start() override;
    void EnterLobby();
    void LeaveRoom();
    void OnLeftRoom() override;
    void ShowStatus(std::string connection, std::string authentication, std::string version);

    Ref<Authentificate> authentificate;
    std::shared_ptr<SceneLoad> async;
};
