#pragma once

#include "platform/rooms.h"

// Keeps the lobby connected to the room service once the start-up has reached it.
class Lobby : public RoomCallbacks {
public:
    bool connectionSuccess = false;
    bool isInLobby = false;
    bool isAlreadyLobby = false;
    bool isDisconnected = false;

    void ConnectToServer();

private:
    void Start() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(Rooms::DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void EnterLobby();
};
