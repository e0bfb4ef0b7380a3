#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

// The settings of online play, kept for the whole run.
class MultiplayerSettings : public Component {
public:
    static constexpr Singleton<MultiplayerSettings> multiplayerSettings{};
    static constexpr auto kObjectName = "==MULTIPLAYER SETTINGS==";

    int maxPlayers = 2;
    std::string multiLobby;             // the lobby scene
    std::string waitingScene;           // where a room's players meet
    std::string multiplayerScene;       // the battle of the present launch
    std::vector<std::string> roomList;  // of the lobby's latest update
    bool connectionSuccess = false;     // lets `Lobby` act
    bool startIncome = false;           // the master has started both wallets

    void UpdateConnection(bool connecSuccess_i) { connectionSuccess = connecSuccess_i; }

private:
    void Awake() override { multiplayerSettings.KeepFirst(this); }
};
