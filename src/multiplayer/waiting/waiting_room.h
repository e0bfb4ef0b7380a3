#pragma once

#include "platform/rooms.h"
#include "platform/ui.h"

// The waiting room: who is in the room, the wait that ends the visit when nobody comes, and the five seconds before
// the battle once the room is full, or once the computer has taken the empty seat. It stays into the battle scene,
// whose network set-up it starts.
class WaitingRoom : public RoomCallbacks {
public:
    static constexpr Singleton<WaitingRoom> room{};
    static constexpr float kStartSeconds = 5;
    static constexpr int kHints = 5;
    static constexpr Color kEmptySeat = kWhite.WithAlpha(0.3f);  // the rank icon's tint until somebody sits there

    int maxWaitingTime = 30;
    Ref<Label> countdownTxt;
    Ref<GameObject> Cancel;
    Ref<Label> clueTxt;
    Ref<Label> regionTxt;
    Ref<Image> player1Icon;
    Ref<Image> player2Icon;
    Sprite lvl1, lvl2, lvl3, lvl4;
    float timeLeftBeforeKicked = 0;
    int myActorNumber = 0;
    float fullGameTimer = kStartSeconds;
    bool readyToLoad = false;
    bool stopWaitCD = false;
    std::vector<Rooms::Player> playerList;
    bool countDownOver = false;
    int numbCurrentPlayer = 0;
    bool gameIsStarting = false;
    bool isGameLoaded = false;
    std::string currentScene;
    Ref<NetView> theNetView;
    Ref<Label> tmpPlayer1;
    Ref<Label> tmpPlayer2;
    Ref<Label> tpmPlayerNumb;
    Ref<Label> tmpCountDown;
    std::string networkRegion;

    void PlayerCountUpdate();
    void WaitingForMorePlayers();
    void ForceLaunchGame(int numberPlayer_i, const std::string& botName);
    void SetNameOfPlayer(int myActorNumb_i, const std::string& playerName_i, int victoryNumb_i);
    void RPC_CreatePlayer();
    // The rank icon of a player with that many victories.
    const Sprite& RankOf(int victories) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override { WaitingForMorePlayers(); }
    Routine Chrono();

    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const Rooms::Player& player) override;
    void OnPlayerLeftRoom(const Rooms::Player& player) override;
    void SceneLoaded(const std::string& scene);
    void ShowCount();
    void SeatTaken(const NetValues& arguments, const Rooms::Player& sender);
    int ActivePlayers() const;

    bool computerSeated_ = false;
};
