/*
 * Seats the local player in the loaded battle scene and ties that seat's network anchor, ground
 * and base together. WaitingRoom calls AttributeASpawnPosition once the scene is up; it settles
 * myActorNumber, and the later steps pick player 1's or player 2's objects by that number.
 * Meanwhile Update polls for both grounds by name and, once they are found, starts the anchor's
 * own initialisation after a delay. AttributeBotPosition hands the other ground to the computer,
 * and ReinitTheGroundPlayer repeats the local binding after a rejoin.
 */
#include "multiplayer/setup/net_spawn.h"

#include "battle/base/zivozud_life.h"
#include "battle/building/tree_placer.h"
#include "battle/building/ui_confirm.h"
#include "battle/grid/path_shower.h"
#include "battle/panels/ui_upgrade.h"
#include "battle/player_info.h"
#include "battle/wardens/spawn.h"
#include "battle/wardens/spawn_master.h"
#include "battle/waves/wave_management.h"
#include "frontend/intro/panel_initializing.h"
#include "multiplayer/multiplayer_settings.h"
#include "multiplayer/setup/my_ground_player.h"
#include "multiplayer/watchdog/net_room.h"
#include "opponent/bot_chat_noir.h"
#include "platform/log.h"
#include "platform/pathfinding.h"
#include "profile/account/authentificate.h"
#include "profile/levels/connect_config.h"
#include "profile/levels/dt_datas_evolution.h"
#include "services/war_achievement.h"

void NetSpawn::Start() {
    theNetView = Get<NetView>();
    MultiplayerSettings::multiplayerSettings->startIncome = false;
    Log::Info("Spawning");
}

void NetSpawn::AttributeASpawnPosition() {
    PlayerInfo& info = *PlayerInfo::playerInfo;
    playerList = Rooms::Players();
    playersConnected = Rooms::PlayerCount();
    numbListConnected = static_cast<int>(playerList.size());
    const int local = Rooms::LocalPlayer().actorNumber;
    // The seat is matched by place in the list: with two players and local actor number 2, k = 1
    // gives the opponent's name and k = 2 sets myActorNumber and the own name. If no place equals
    // the local number, myActorNumber keeps its former value.
    for (std::size_t k = 1; k <= playerList.size(); ++k) {
        const Rooms::Player& player = playerList[k - 1];
        Log::Info("the id connected are :", player.actorNumber, " loop => position ", k - 1);
        if (static_cast<int>(k) == local) {
            myActorNumber = local;
            info.myName = player.nickname;
        } else {
            info.myOpponentName = player.nickname;
        }
    }
    if (BotChatNoir::Playing()) info.myOpponentName = BotChatNoir::botChatNoir->botPlayer.botName;
    if (const Ref<PanelInitializing> intro = FindByType<PanelInitializing>()) intro->PresentBattle();
    // Runs last because the anchor is set up from the myActorNumber found above; a battle against
    // the computer gets no anchor here.
    if (!BotChatNoir::Playing()) SpawnMyGroundPlayer();
}

void NetSpawn::SpawnMyGroundPlayer() {
    GameObject* anchor = Rooms::Instantiate(MyGroundPlayer::kTemplatePath, gameObject().Position());
    if (!anchor) return Log::Warning("NetSpawn: the ground anchor could not be created outside a room");
    myInstantPlayerGround = anchor;
    myGroundPlayer = anchor->Get<MyGroundPlayer>();
    MyGroundPlayer& own = *myGroundPlayer;

    // Actor number 1 takes the first ground and base, and any other value takes the second pair.
    // For number 2, other becomes 1, so the opponent's names are Player1 and Ground1 and the
    // parent is groundPlayer1.
    const bool first = myActorNumber == 1;
    ZivozudLife& base = *(first ? basePlayer1 : basePlayer2);
    myInstantZivozud = base.gameObject();
    own.myZivozudGOis = base.gameObject();
    base.Health = static_cast<float>(ConnectConfig::connectConfig->motherTreeBaseLife +
                                     DTdatasEvolution::dTdatasEvolution->motherCurrentBonusLife);
    base.SetLives(base.Health);
    if (netRoom) {
        netRoom->myZivozud = base;
        netRoom->myGroundPlayer = own;
    }
    const std::string& name = Authentificate::authentificate->UserName;
    own.myPlayerName = name;
    own.myActorNumber = myActorNumber;
    PlayerInfo::playerInfo->ownerId = myActorNumber;
    myGroundGOis = own.myGroundGOis = first ? groundPlayer1 : groundPlayer2;
    own.halfground = halfGround;
    const int other = first ? 2 : 1;
    own.myOpponentName = "Player" + std::to_string(other);
    own.myOpponentGround = "Ground" + std::to_string(other);
    own.myOpponentGroundParent = first ? groundPlayer2 : groundPlayer1;

    // The anchor's owner sends these calls to all clients, itself included. The ground and the
    // base travel as view ids because a reference means nothing on another board; the ground's new
    // name is what PreparingGame waits for.
    if (own.pView->IsMine()) {
        const int groundView = myGroundGOis->Get<NetView>()->ViewId();
        const int baseView = base.Get<NetView>()->ViewId();
        own.pView->Rpc("RPC_ChangeGroundName", Rooms::Receivers::all, true,
                       {std::int32_t{myActorNumber}, std::int32_t{groundView}});
        own.pView->Rpc("RPC_SetZivozudPos", Rooms::Receivers::all, true, {std::int32_t{baseView}});
        own.pView->Rpc("RPC_ChangePlayerName", Rooms::Receivers::all, true, {name, std::int32_t{baseView}});
        own.pView->Rpc("RPC_InitPanelStart", Rooms::Receivers::all, true, {name});
    }
    // Needs myGroundGOis and myGroundPlayer, both filled in above: the first supplies the tree
    // placer, the second the view given to the panels.
    WireControls();
    base.hurt = hurt;
    base.ownerID = myActorNumber;
    base.myGroundPlayer = own;
    if (warAchievement) warAchievement->zivozudLife = base;
    if (pathShower) {
        if (PathAgent* agent = pathShower->Get<PathAgent>()) agent->target = base.gameObject();
    }
    for (const Rooms::Player& player : playerList) {
        if (player.actorNumber != myActorNumber) continue;
        PlayerInfo::playerInfo->ownerId = player.actorNumber;
        PlayerInfo::playerInfo->myName = player.nickname;
    }
    PlayerInfo::playerInfo->myZivozudLife = base;
    Log::Info("Setting PlayerInfo");
    if (const Ref<WaveManagement> waves = FindByType<WaveManagement>()) {
        Log::Info("Settings WaveManagement");
        waves->aiZivozudLife = base;
    }
}

// The battle's controls already serve the own ground; they learn which anchor speaks for it.
void NetSpawn::WireControls() {
    if (togglerLeftHand && myGroundGOis) togglerLeftHand->treePlacer = myGroundGOis->GetInChildren<TreePlacer>();
    if (!myGroundPlayer) return;
    if (const Ref<UIconfirm> confirm = FindByType<UIconfirm>()) confirm->theNetView = myGroundPlayer->pView;
    if (const Ref<UIUpgrade> upgrade = FindByType<UIUpgrade>()) upgrade->theNetView = myGroundPlayer->pView;
    if (const Ref<SpawnMaster> queues = FindByType<SpawnMaster>()) queues->myGroundPlayer = myGroundPlayer;
    if (!parentUI) return;
    for (const Ref<Spawn>& button : parentUI->GetAllInChildren<Spawn>(Among::all)) button->StartInitNetwork();
}

void NetSpawn::PreparingGame() {
    // Tested every frame from Update, so gameIsReady is raised before the routine starts and keeps
    // a second one from being launched. Both names must be found in the same frame; until then the
    // test just repeats.
    if (gameIsReady || !FindByName("Ground1") || !FindByName("Ground2")) return;
    gameIsReady = true;
    StartRoutine(WaitInit());
}

Routine NetSpawn::WaitInit() {
    co_await Seconds(kWaitBeforeAnchor);
    // Without an anchor, as can happen against the computer, the wait ends with no effect.
    if (myGroundPlayer) myGroundPlayer->StartInitialize();
}

void NetSpawn::AttributeBotPosition(BotChatNoir& botChatNoir_i) {
    botChatnoir = &botChatNoir_i;
    // Here an unset number counts as player 1: 0 or 1 gives the computer ground 2, and 2 gives it
    // ground 1.
    const bool first = myActorNumber != 2;
    botStart = first ? player2Start : player1Start;
    ZivozudLife& base = *(first ? basePlayer2 : basePlayer1);
    base.gameObject().SetName("Zivozud");
    if (first && myGroundPlayer) {
        myGroundPlayer->opponentZivozud = base.gameObject();
        botChatNoir_i.myGroundPlayer = myGroundPlayer;
    }
    botChatNoir_i.BotNetSpawn(*(first ? groundPlayer2 : groundPlayer1), first ? "Ground2" : "Ground1",
                              base.gameObject());
}

void NetSpawn::ReinitTheGroundPlayer() {
    // myGroundPlayer must already point to the recreated anchor. Unlike SpawnMyGroundPlayer, this
    // leaves the base's life as it is and sends no naming calls, so a rejoin does not heal the
    // base.
    if (!myGroundPlayer || (myActorNumber != 1 && myActorNumber != 2)) return;
    MyGroundPlayer& own = *myGroundPlayer;
    const bool first = myActorNumber == 1;
    myGroundGOis = own.myGroundGOis = first ? groundPlayer1 : groundPlayer2;
    own.myOpponentGroundParent = first ? groundPlayer2 : groundPlayer1;
    own.myPlayerName = Authentificate::authentificate->UserName;
    own.halfground = halfGround;
    if (netRoom) netRoom->myGroundPlayer = own;
    WireControls();
    StartRoutine(WaitRestart());
}

Routine NetSpawn::WaitRestart() {
    co_await Seconds(kWaitBeforeRestart);
    Log::Info("WaitAndRestart");
    if (myGroundPlayer) myGroundPlayer->ReStart();
}
