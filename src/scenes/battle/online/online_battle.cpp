/*
 * Builds the battle for the local seat, then prepares what the two clients need in order to meet.
 * The grounds and bases get fixed view numbers, the anchor's template is registered, and a
 * NetSpawn receives both sides in seat order. Against the computer nothing has to arrive over the
 * network, so the anchor is made on the spot. The watchdog comes last, because it looks up panels
 * by name that must already stand.
 */
#include "scenes/battle/online/online_battle.h"

#include "battle/building/tree_placer.h"
#include "battle/building/ui_confirm.h"
#include "multiplayer/setup/my_ground_player.h"
#include "multiplayer/setup/net_spawn.h"
#include "opponent/bot_chat_noir.h"
#include "profile/account/authentificate.h"
#include "profile/levels/connect_config.h"
#include "profile/levels/dt_datas_evolution.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/battle/interface/intro_panel.h"
#include "scenes/battle/interface/wave_board.h"
#include "scenes/battle/online/watchdog_panel.h"
#include "scenes/battle/pieces/room_events.h"
#include "services/war_achievement.h"

namespace {

// The scene's own views, the same on both boards: a ground and a base are numbered after their owner.
constexpr int kSetUpView = 2;
constexpr int kComputerAnchorView = 3;
constexpr int kGroundViews = 10;
constexpr int kBaseViews = 20;

// Owner 1 gets views 11 and 21, owner 2 gets 12 and 22. The number follows the owner and not the
// place on screen, so a ground has the same view on both clients though each sees its own at the
// bottom.
void Number(const Ground& ground, int owner) {
    ground.root->Add<NetView>().SetSceneViewId(kGroundViews + owner);
    ground.base->gameObject().Add<NetView>().SetSceneViewId(kBaseViews + owner);
}

// The anchor that every player creates over the network, and that the scene gives the player against the computer.
Template AnchorTemplate() {
    return {"MyGroundPlayer", [](GameObject& anchor) { anchor.Add<MyGroundPlayer>(); }};
}

// Against the computer the own side is the scene's from the start, with its name, as nobody calls to give it one.
void AddLocalAnchor(const BattleScene& battle, NetSpawn& setUp) {
    battle.mine.root->SetName("Ground1");
    GameObject& object = GameObject::Create("MyGroundPlayer");
    // The anchor is not spawned over the network here, so it needs a fixed number of its own,
    // apart from the set-up's 2 and the grounds' and bases'.
    object.Add<NetView>().SetSceneViewId(kComputerAnchorView);
    auto& anchor = object.Add<MyGroundPlayer>();
    anchor.myGroundGOis = battle.mine.root;
    anchor.myZivozudGOis = battle.mine.base->gameObject();
    anchor.myOpponentGroundParent = battle.theirs.root;
    // Agrees with the seat that BuildOnlineBattle fixes at 1 against the computer; the ground's
    // name, "Ground1", follows the same number.
    anchor.myActorNumber = 1;
    anchor.myPlayerName = Authentificate::authentificate->UserName;
    anchor.halfground = battle.setup.groundType == GroundType::half;
    // The set-up gets the finished anchor as well as the object that carries it, so these lines
    // come after the anchor is filled.
    setUp.myGroundPlayer = anchor;
    setUp.myInstantPlayerGround = object;
    setUp.myGroundGOis = battle.mine.root;
    setUp.myActorNumber = 1;
}

}  // namespace

void BuildOnlineBattle(GroundType ground, NetworkMode mode) {
    const bool computer = BotChatNoir::Playing();
    // Keeps the seat to the two that exist: an actor number of 3 becomes 2, and 0 becomes 1.
    const int seat = computer ? 1 : std::clamp(Rooms::LocalPlayer().actorNumber, 1, 2);
    // Base life plus the local player's bonus, given to both sides: 20 and 3 would start each at
    // 23.
    const int lives =
        ConnectConfig::connectConfig->motherTreeBaseLife + DTdatasEvolution::dTdatasEvolution->motherCurrentBonusLife;
    BattleScene battle = BuildBattle({.groundType = ground,
                                      .ownerId = seat,
                                      .lives = lives,
                                      .opponentLives = lives,
                                      .wardenPanel = ground != GroundType::fullDef,
                                      .spellPanel = computer});
    battle.info->useNetwork = !computer;
    // An online battle is not played again alone: its defeat leads back to the lobby.
    for (const Ref<Button>& button : battle.ui->GetAllInChildren<Button>(Among::all)) {
        // Found by the object's name, so a renamed button would stay in view.
        if (button->gameObject().Name() == "Retry") button->gameObject().SetActive(false);
    }
    // "Mine" and "theirs" depend on who is looking, first and second do not. For seat 2 the first
    // ground is theirs, and both clients still agree on which one is number 1.
    const Ground& first = seat == 1 ? battle.mine : battle.theirs;
    const Ground& second = seat == 1 ? battle.theirs : battle.mine;
    Number(first, 1);
    Number(second, 2);
    // Registered before the set-up exists, so that the path is known by the time an anchor is
    // created from it.
    Rooms::RegisterNetworkTemplate(MyGroundPlayer::kTemplatePath, AnchorTemplate());

    GameObject& object = GameObject::Create(NetSpawn::kObjectName);
    object.Add<NetView>().SetSceneViewId(kSetUpView);
    auto& setUp = object.Add<NetSpawn>();
    setUp.halfGround = ground == GroundType::half;
    setUp.groundPlayer1 = first.root;
    setUp.groundPlayer2 = second.root;
    setUp.basePlayer1 = first.base;
    setUp.basePlayer2 = second.base;
    setUp.player1Start = first.base->gameObject();
    setUp.player2Start = second.base->gameObject();
    setUp.warAchievement = FindByType<WarAchievement>();
    setUp.pathShower = battle.info->myPathShower;
    setUp.hurt = battle.mine.base->hurt;
    setUp.parentUI = battle.ui;
    // The confirm button may be absent, and confirmUI is then left as it was.
    if (const Ref<UIconfirm> confirm = FindByType<UIconfirm>()) setUp.confirmUI = confirm->gameObject();
    setUp.togglerLeftHand = FindByType<SetLeftHand>();
    if (computer) AddLocalAnchor(battle, setUp);

    AddRoomEvents(battle);
    if (mode == NetworkMode::remoteCall) UseRemoteCalls();
    if (ground == GroundType::fullDef) AddDefenceWaves(battle);
    AddIntroPanel(battle);
    // Keep this after the steps above: it finds the result screens and "PanelInitializing" by
    // name, and hangs its flag on the top bar.
    setUp.netRoom = AddWatchdogPanel(battle);
}
