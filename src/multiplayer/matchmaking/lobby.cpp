/*
 * Clears what a finished battle left behind and enters the service's lobby again. Start acts on
 * the connection only if the shared settings say that it was reached earlier; ConnectToServer then
 * enters the lobby at once, or connects and leaves that to OnConnectedToMaster.
 */
#include "multiplayer/matchmaking/lobby.h"

#include "multiplayer/multiplayer_settings.h"
#include "multiplayer/waiting/waiting_room.h"
#include "platform/log.h"

// Back from a battle, the player is in no room any more, and no waiting room waits.
void Lobby::Start() {
    if (WaitingRoom::room) Destroy(WaitingRoom::room->gameObject());
    if (Rooms::InRoom()) Rooms::LeaveRoom(false);
    if (MultiplayerSettings::multiplayerSettings->connectionSuccess) ConnectToServer();
}

void Lobby::ConnectToServer() {
    if (!Rooms::IsConnected()) {
        Rooms::ConnectUsingSettings();
        return;
    }
    connectionSuccess = true;
    EnterLobby();
}

void Lobby::OnConnectedToMaster() {
    MultiplayerSettings& settings = *MultiplayerSettings::multiplayerSettings;
    if (!settings.connectionSuccess) return;
    Rooms::SetAutomaticallySyncScene(true);
    connectionSuccess = settings.connectionSuccess = true;
    EnterLobby();
}

void Lobby::OnDisconnected(Rooms::DisconnectCause) {
    isDisconnected = true;
    Log::Info("the player has failed connection");
}

void Lobby::OnJoinedLobby() {
    if (!isDisconnected) Log::Info("the player has successfully joined the lobby");
}

void Lobby::EnterLobby() {
    if (Rooms::InLobby()) {
        isAlreadyLobby = true;
    } else {
        Rooms::JoinLobby();
        // Set when entry is asked for, not when it is confirmed; OnJoinedLobby brings the answer.
        isInLobby = true;
    }
}
