/*
 * Ties together the ground, base and trees of one player on each board where the anchor exists.
 * Awake registers the remote calls; most name an object by its view number, which the handlers
 * look up. The calls build on one another: the ground has to be known before the base is placed on
 * it, and FindOpponentSide looks for the base by the name that RPC_ChangePlayerName gives it. On
 * the owner's device StartInitialize then links both sides through WaitInit, while ReStart repeats
 * the lookups without the wait or the income signal.
 */
#include "multiplayer/setup/my_ground_player.h"

#include "battle/base/zivozud_life.h"
#include "battle/grid/path_shower.h"
#include "battle/player_info.h"
#include "battle/trees/select_place.h"
#include "battle/watch_ennemy_base.h"
#include "battle/waves/wave_management.h"
#include "multiplayer/calls/net_tree.h"
#include "multiplayer/events/net_content.h"
#include "multiplayer/multiplayer_settings.h"
#include "multiplayer/setup/net_spawn.h"
#include "multiplayer/watchdog/net_room.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/pathfinding.h"
#include "platform/skeleton.h"
#include "platform/text_format.h"

namespace {

constexpr int kTreeLayer = 8;
constexpr int kHighestLevel = 2;

// The last of that name at or below `root`, in the order of a walk that meets each object before its children.
Ref<GameObject> LastNamed(GameObject& root, std::string_view name) {
    Ref<GameObject> found = root.Name() == name ? &root : nullptr;
    for (const Ref<GameObject>& child : root.Children()) {
        // A later match replaces an earlier one, so of two children called Start the second wins,
        // and a match further down wins over its own parent.
        if (const Ref<GameObject> below = LastNamed(*child, name)) found = below;
    }
    return found;
}

GameObject* ViewObject(int viewId) {
    NetView* view = NetView::Find(viewId);
    return view ? &view->gameObject() : nullptr;
}

// A tree of the remote-call mode whose view is `owner`'s: nobody else's call changes it.
NetTree* TreeOf(int viewId, int owner) {
    const NetView* view = NetView::Find(viewId);
    // The view has to exist, belong to the owner and carry a NetTree; failing any of these gives
    // null, and the callers leave the board as it is.
    NetTree* tree = view && view->OwnerActor() == owner ? view->Get<NetTree>().Get() : nullptr;
    if (!tree) Log::Warning("MyGroundPlayer: view ", viewId, " is no tree of player ", owner);
    return tree;
}

// The level that a tree's skin shows, from 1.
std::optional<int> LevelOfSkin(std::string_view skin) {
    for (int level = 1; level <= kHighestLevel; ++level) {
        // Skins are numbered one above the level: Lvl2 gives 1 and Lvl3 gives 2. Lvl1 or any other
        // name gives no level.
        if (skin == Text("Lvl", level + 1)) return level;
    }
    return std::nullopt;
}

}  // namespace

// The owner of this anchor's view is the only one whose calls it obeys, and the master the one whose income signal.
// A call whose arguments are not of the kinds that its method takes changes nothing.
template <class... Kinds, class... Params>
void MyGroundPlayer::Obey(const std::string& method, void (MyGroundPlayer::*handler)(Params...), bool masterOnly) {
    pView->OnRpc(method, this, [this, handler, masterOnly](const NetValues& arguments, const Rooms::Player& sender) {
        // The master test replaces the owner test rather than adding to it. On an anchor owned by
        // player 2 with player 1 as master, an ordinary call counts from player 2, the income
        // signal from player 1.
        const bool entitled = masterOnly ? sender.isMasterClient : sender.actorNumber == pView->OwnerActor();
        if (!entitled) return Log::Warning("MyGroundPlayer: a call from player ", sender.actorNumber, " is ignored");
        // The kinds are checked before the handler runs: a missing, extra or wrongly typed
        // argument leaves this empty, and the call is dropped without a log line.
        const auto read = ReadContent<Kinds...>(arguments);
        if (read) std::apply([&](const auto&... values) { (this->*handler)(values...); }, *read);
    });
}

void MyGroundPlayer::Awake() {
    pView = Get<NetView>();
    if (!pView) return;
    // Each handler is registered under its own name as text, which has to match the name given to
    // Rpc, as WaitInit does for RPC_StartIncome.
    Obey<std::int32_t, std::int32_t>("RPC_ChangeGroundName", &MyGroundPlayer::RPC_ChangeGroundName);
    Obey<std::int32_t>("RPC_SetZivozudPos", &MyGroundPlayer::RPC_SetZivozudPos);
    Obey<std::string, std::int32_t>("RPC_ChangePlayerName", &MyGroundPlayer::RPC_ChangePlayerName);
    Obey<std::string>("RPC_InitPanelStart", &MyGroundPlayer::RPC_InitPanelStart);
    Obey<>("RPC_StartIncome", &MyGroundPlayer::RPC_StartIncome, true);
    Obey<>("RPC_UpdateAstar", &MyGroundPlayer::RPC_UpdateAstar);
    Obey<std::int32_t>("RPC_changeTreeLayer", &MyGroundPlayer::RPC_changeTreeLayer);
    Obey<std::int32_t, std::string>("RPC_UpdateTree", &MyGroundPlayer::RPC_UpdateTree);

    // What the network's creation of this anchor means depends on whose it is and on whether the battle was rejoined.
    const Ref<GameObject> watchdog = FindByName(NetRoom::kObjectName);
    // Without a watchdog the count is 0, so the battle is taken as not rejoined.
    const int rejoins = watchdog && watchdog->Get<NetRoom>() ? watchdog->Get<NetRoom>()->isReconnect : 0;
    if (!pView->IsMine()) {
        Log::Info(rejoins <= 0 ? "From MyGroundPlayer => My Opponent MyGroundPlayer is instantiated for the first time"
                               : "From MyGroundPlayer => My Opponent myGroundPlayer is instantiated because of "
                                 "decconection");
    } else if (rejoins <= 0) {
        Log::Info("From MyGroundPlayer => MyGroundPlayer is instantiated for the first time");
    } else {
        Log::Info("From MyGroundPlayer => MyGroundPlayer is instantiated because of decconection");
        const Ref<GameObject> setUp = FindByName(NetSpawn::kObjectName);
        if (NetSpawn* spawn = setUp ? setUp->Get<NetSpawn>() : nullptr) {
            // The spawner's references move to this new anchor first, so ReinitTheGroundPlayer
            // already finds them in place.
            spawn->myInstantPlayerGround = gameObject();
            spawn->myGroundPlayer = this;
            spawn->myActorNumber = myActorNumber = pView->OwnerActor();
            spawn->ReinitTheGroundPlayer();
        }
    }
}

void MyGroundPlayer::Start() {
    pView = Get<NetView>();
    ScanOwnSide();
}

void MyGroundPlayer::ScanOwnSide() {
    if (myGroundGOis) {
        myGroudStart = LastNamed(*myGroundGOis, "Start");
        myGroundStartFly = LastNamed(*myGroundGOis, "Start Fly");
        mySpawnFile = LastNamed(*myGroundGOis, "-Spawn-");
    }
    if (myOpponentGroundParent) myOpponentSpawnFile = LastNamed(*myOpponentGroundParent, "-Spawn-");
}

void MyGroundPlayer::RPC_ChangeGroundName(int myActorNumber_i, int netViewId_i) {
    GameObject* ground = ViewObject(netViewId_i);
    if (!ground) return;
    // RPC_SetZivozudPos and StartInitialize do nothing until this is set, so this call has to come
    // before them.
    myGroundGOis = ground;
    ground->SetName(Text("Ground", myActorNumber_i));
    Log::Info("From MyGroundplayer/the script is called by NetSpawns to change the name across the network => ",
              myActorNumber_i);
}

void MyGroundPlayer::RPC_SetZivozudPos(int zivozudNetView_i) {
    GameObject* base = ViewObject(zivozudNetView_i);
    if (!base || !myGroundGOis) return;
    zivozudPos = LastNamed(*myGroundGOis, "ZivozudPos");
    if (!zivozudPos) return;
    base->SetParent(zivozudPos.Get());
    // Placed after the parenting, so the base ends on the marker whatever the change of parent did
    // to its position.
    base->SetPosition(zivozudPos->Position());
}

void MyGroundPlayer::RPC_ChangePlayerName(const std::string& myPlayerName_i, int netViewId_i) {
    GameObject* base = ViewObject(netViewId_i);
    if (!base) return;
    myZivozudGOis = base;
    // FindOpponentSide searches for this exact name on the other side, so the two have to change
    // together.
    base->SetName("Zivozud");
    if (ZivozudLife* life = base->GetInChildren<ZivozudLife>().Get(); life && life->Tmp_PlayerName)
        life->Tmp_PlayerName->text = myPlayerName_i;
}

void MyGroundPlayer::RPC_InitPanelStart(const std::string& myPlayerName_i) {
    // Actor 1 takes the first seat; any other number takes the second.
    const Ref<GameObject> seat = FindByName(pView->OwnerActor() == 1 ? "Player1Join" : "Player2Join");
    if (Label* label = seat ? seat->Get<Label>() : nullptr) label->text = myPlayerName_i;
}

void MyGroundPlayer::RPC_StartIncome() {
    MultiplayerSettings::multiplayerSettings->startIncome = true;
}

void MyGroundPlayer::RPC_UpdateAstar() {
    Log::Info("Scanning throughtNetwork");
    Pathfinding::ScanAll();
}

// The owner has paid for the tree: it grows on every board.
void MyGroundPlayer::RPC_changeTreeLayer(int netViewID_i) {
    NetTree* tree = TreeOf(netViewID_i, pView->OwnerActor());
    if (!tree) return;
    tree->gameObject().SetLayer(kTreeLayer);
    tree->Grow();
}

// The skin names the level, which the copy takes with it; a replayed call lowers nothing.
void MyGroundPlayer::RPC_UpdateTree(int treeNetView_i, const std::string& skinName_i) {
    Log::Info("The RPC_UpdateTree is receiving :", treeNetView_i);
    NetTree* tree = TreeOf(treeNetView_i, pView->OwnerActor());
    const std::optional<int> level = LevelOfSkin(skinName_i);
    SelectPlace* place = tree ? tree->Get<SelectPlace>().Get() : nullptr;
    if (!place || !level) return;
    // The level has to rise and to exist in the table. A tree at level 1 ignores Lvl2, while Lvl3
    // raises it to 2 if the table has at least three entries.
    if (*level > place->treeCurrentLvl && *level < std::ssize(place->towerData->towerLvlData)) place->SetLevel(*level);
}

void MyGroundPlayer::StartInitialize() {
    // On the opponent's copy of the anchor nothing starts, so only the owner's device runs the
    // routine for it.
    if (!pView || !pView->IsMine() || !myGroundGOis) return;
    // On the half ground the camera keeps both halves in view.
    if (const Ref<Camera> camera = Camera::Main(); camera && !halfground)
        camera->gameObject().SetPosition(myGroundGOis->Position());
    const Ref<GameObject> status = FindByName("PanelInitializingTxt");
    tmpStatusInit = status ? status->Get<Label>() : nullptr;
    StartRoutine(WaitInit());
}

void MyGroundPlayer::FindOpponentSide() {
    if (!myOpponentGroundParent) return;
    PlayerInfo& info = *PlayerInfo::playerInfo;
    // The links between the bases and the start of the waves depend on the opponent's base being
    // found; the markers below are looked up either way.
    if (const Ref<GameObject> base = LastNamed(*myOpponentGroundParent, "Zivozud")) {
        opponentZivozud = base;
        Log::Info("Setting PlayerInfo:OpponentZivozud");
        info.myOpponentZivozudLife = base->Get<ZivozudLife>();
        info.myGroundParent = myGroundGOis;
        info.myOpponentGroundParent = myOpponentGroundParent;
        if (myZivozudGOis) {
            if (ZivozudLife* own = myZivozudGOis->Get<ZivozudLife>()) own->opponentZivozud = base->Get<ZivozudLife>();
        }
        if (const Ref<WaveManagement> waves = FindByType<WaveManagement>()) {
            waves->runChrono = waves->canSpawn = true;
            waves->aiZivozudLife = base->Get<ZivozudLife>();
        }
    }
    opponentStart = LastNamed(*myOpponentGroundParent, "Start");
    opponentStartFly = LastNamed(*myOpponentGroundParent, "Start Fly");
    myOppoTreeSpawnFile = LastNamed(*myOpponentGroundParent, "-TowerPlayer-");
    if (const Ref<GameObject> wardens = LastNamed(*myOpponentGroundParent, "-Spawn-")) {
        Log::Info("Setting PlayerInfo: SpawnFile");
        info.myOpponentSpawnFile = wardens;
    }
}

void MyGroundPlayer::AimWatchButton(bool init) {
    const Ref<GameObject> button = FindByName(WatchEnnemyBase::kObjectName);
    watchEnnemyBase = button ? button->Get<WatchEnnemyBase>() : nullptr;
    if (!watchEnnemyBase || !myOpponentGroundParent) return;
    watchEnnemyBase->cameraEnnemy = myOpponentGroundParent;
    watchEnnemyBase->cameraEnnemyPosition = myOpponentGroundParent->Position();
    // The first set-up passes true; ReStart passes false and so refreshes the target without
    // initialising the button again.
    if (init) watchEnnemyBase->StartInitNetwork();
}

// Both grounds are built facing their owners already, so nothing is left to turn here.
Routine MyGroundPlayer::WaitInit() {
    co_await Seconds(1);
    if (tmpStatusInit) tmpStatusInit->text = "Preparing the opponent ground...";
    FindOpponentSide();
    if (tmpStatusInit) tmpStatusInit->text = "Preparing the camera...";
    AimWatchButton(true);
    // The routine runs on the local player's own anchor, so the master sends this through its own
    // view; the signal goes to all players and passes the master-only test in Obey.
    if (Rooms::IsMasterClient()) pView->Rpc("RPC_StartIncome", Rooms::Receivers::all, false, {});
    if (const Ref<GameObject> curtain = FindByName("PanelInitializing")) curtain->SetActive(false);
}

void MyGroundPlayer::ReStart() {
    ScanOwnSide();
    FindOpponentSide();
    AimWatchButton(false);
    const Ref<PathShower> probe = FindByType<PathShower>();
    PathAgent* agent = probe ? probe->Get<PathAgent>() : nullptr;
    // While this side's base is unknown, the probe's target stays as it was.
    if (agent && myZivozudGOis) agent->target = myZivozudGOis;
}
