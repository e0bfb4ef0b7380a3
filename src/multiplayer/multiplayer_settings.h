#pragma once

#include "platform/scene.h"

// The settings of online play, kept for the whole run.
class MultiplayerSettings : public Component {
public:
    static constexpr Singleton<MultiplayerSettings> multiplayerSettings{};
    static constexpr auto kObjectName = "==MULTIPLAYER SETTINGS==";

    std::string multiLobby;    // the lobby scene
    bool startIncome = false;  // the master has started both wallets

private:
    void Awake() override { multiplayerSettings.KeepFirst(this); }
};
