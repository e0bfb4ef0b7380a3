#pragma once

#include "platform/rooms.h"
#include "platform/ui.h"

class MyGroundPlayer;
class ZivozudLife;

// Watches the link during an online battle. When this client's link goes it stops the board, counts down and tries
// to get back into the room; when the opponent goes it stops the board, counts down, and gives the victory if they
// stay away. Each side's allowance lasts the whole battle.
class NetRoom : public RoomCallbacks {
public:
    static constexpr auto kObjectName = "==NetRoom==";
    static constexpr float kResumeSeconds = 3;
    static constexpr int kOpponentLeftSouls = 400;
    static constexpr int kOpponentLeftScore = 5;
    static constexpr float kRetrySeconds = 1;

    Ref<GameObject> WIN;
    Ref<GameObject> LOST;
    float disconnectionTimer = 30;
    bool useReconnect = true;
    Ref<GameObject> PanelInitializing;
    Ref<Image> panelAttempt;
    Ref<Label> playerName;
    Ref<Label> issueType;
    Ref<Label> chronoTxtTMP;
    Ref<GameObject> buttonLeave;
    bool skipRejoinChecks = false;
    bool persistenceEnabled = false;
    Ref<ZivozudLife> myZivozud;
    Ref<MyGroundPlayer> myGroundPlayer;
    int isReconnect = 0;
    Rooms::DisconnectCause disconnectCause = Rooms::DisconnectCause::none;
    bool rejoinCalled = false;
    bool reconnectCalled = false;
    int minTimeRequiredToRejoin = 0;  // ms
    bool inRoom = false;
    bool iDisconnected = false;
    bool opponentDisconnected = false;
    std::string roomName;
    bool resumeGame = true;
    float iDisconnectTimer = 0;
    float opponentDisconnectTimer = 0;
    bool stopUpdate = false;
    bool kickPlayer = false;

    void NewAchievement();
    void AddVictory();
    static bool Recoverable(Rooms::DisconnectCause cause);

private:
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void OnConnectedToMaster() override;
    void OnDisconnected(Rooms::DisconnectCause cause) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(std::int16_t code, const std::string& message) override;
    void OnLeftRoom() override { inRoom = false; }
    void OnPlayerEnteredRoom(const Rooms::Player& player) override;
    void OnPlayerLeftRoom(const Rooms::Player& player) override;
    void OnStateChanged(Rooms::ClientState from, Rooms::ClientState to);

    void DisplayIssue(const Rooms::Player& otherPlayer);
    void HandleMyDisconnect();
    void CheckAndRejoin();
    void ShowOpponentLeftVictory();
    void ShowWin();
    void Show(const std::string& issue);
    bool BattleOver() const;
    Routine Resume();

    bool winShown_ = false;
    float retryIn_ = kRetrySeconds;
};
