#pragma once

#include "platform/rooms.h"
#include "platform/ui.h"

class Spawn;
class WatchEnnemyBase;

// One human player's anchor in an online battle. Its owner creates it over the network, and through it go the calls
// that name and place that player's ground and base on both boards. Once both grounds bear their names, the owner's
// anchor finds the other side, sets the camera up and, on the master client, starts both wallets.
class MyGroundPlayer : public Component {
public:
    static constexpr auto kTemplatePath = "Player/MyGroundPlayer";

    Ref<WatchEnnemyBase> watchEnnemyBase;
    Ref<NetView> pView;
    Ref<Label> tmpStatusInit;
    Ref<GameObject> myOpponentGroundParent;
    int totalSent = 0;  // own wardens released in this battle
    std::vector<Ref<Spawn>> spawnUIbotOptions;
    bool halfground = false;
    Ref<GameObject> opponentStartFly;
    Ref<GameObject> myGroundStartFly;
    Ref<GameObject> myGroundGOis;
    Ref<GameObject> myZivozudGOis;
    Ref<GameObject> zivozudPos;
    int myActorNumber = 0;  // on the owner's board only
    std::string myPlayerName;
    Ref<GameObject> myOppoTreeSpawnFile;
    Ref<GameObject> opponentZivozud;
    Ref<GameObject> myGroudStart;
    Ref<GameObject> opponentStart;
    Ref<GameObject> mySpawnFile;
    Ref<GameObject> myOpponentSpawnFile;
    std::string myOpponentName;
    std::string myOpponentGround;

    void StartInitialize();
    // After a rejoin: finds the other side again.
    void ReStart();

    void RPC_ChangeGroundName(int myActorNumber_i, int netViewId_i);
    void RPC_SetZivozudPos(int zivozudNetView_i);
    void RPC_ChangePlayerName(const std::string& myPlayerName_i, int netViewId_i);
    void RPC_InitPanelStart(const std::string& myPlayerName_i);
    void RPC_StartIncome();
    void RPC_UpdateAstar();
    void RPC_changeTreeLayer(int netViewID_i);
    void RPC_UpdateTree(int treeNetView_i, const std::string& skinName_i);

private:
    void Awake() override;
    void Start() override;
    Routine WaitInit();
    void ScanOwnSide();
    void FindOpponentSide();
    void AimWatchButton(bool init);
    template <class... Kinds, class... Params>
    void Obey(const std::string& method, void (MyGroundPlayer::*handler)(Params...), bool masterOnly = false);
};
