#pragma once

#include "platform/rooms.h"
#include "platform/ui.h"

class BotChatNoir;
class MyGroundPlayer;
class NetRoom;
class PathShower;
class SetLeftHand;
class WarAchievement;
class ZivozudLife;

// The online battle's set-up: finds the local player's seat, names both players, and against a person creates the
// local ground anchor over the network and wires the battle's controls to the own ground. Against the computer it
// gives the computer the other ground.
class NetSpawn : public Component {
public:
    static constexpr auto kObjectName = "==MULTIPLAYER SPAWN==";
    static constexpr float kWaitBeforeAnchor = 2;
    static constexpr float kWaitBeforeRestart = 0.5f;

    bool halfGround = false;
    Ref<GameObject> player1Start;
    Ref<GameObject> player2Start;
    Ref<NetRoom> netRoom;
    Ref<WarAchievement> warAchievement;
    Ref<PathShower> pathShower;
    Ref<Image> hurt;
    Ref<GameObject> groundPlayer1;
    Ref<GameObject> groundPlayer2;
    Ref<ZivozudLife> basePlayer1;  // each ground's base is the scene's own
    Ref<ZivozudLife> basePlayer2;
    Ref<GameObject> parentUI;
    Ref<GameObject> confirmUI;
    Ref<SetLeftHand> togglerLeftHand;
    Ref<NetView> theNetView;

    int playersConnected = 0;
    int numbListConnected = 0;
    std::vector<Rooms::Player> playerList;
    int myActorNumber = 0;
    bool gameIsReady = false;
    Ref<GameObject> myInstantPlayerGround;
    Ref<GameObject> myInstantZivozud;
    Ref<MyGroundPlayer> myGroundPlayer;
    Ref<GameObject> myGroundGOis;
    Ref<BotChatNoir> botChatnoir;
    Ref<GameObject> botStart;

    void AttributeASpawnPosition();
    void SpawnMyGroundPlayer();
    void AttributeBotPosition(BotChatNoir& botChatNoir_i);
    // After a rejoin: binds the anchor that the network made again to the scene.
    void ReinitTheGroundPlayer();

private:
    void Start() override;
    void Update() override { PreparingGame(); }
    void PreparingGame();
    Routine WaitInit();
    Routine WaitRestart();
    void WireControls();
};
