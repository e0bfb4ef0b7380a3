/*
 * Counts the players in the room, shows their names and ranks, and loads the battle scene when the
 * seats are filled. Two clocks share stopWaitCD: Chrono runs down the wait and leaves the room at
 * zero, while WaitingForMorePlayers, run each frame, halts it and counts five seconds once
 * numbCurrentPlayer reaches maxPlayers. Room callbacks keep that number current until
 * ForceLaunchGame sets computerSeated_ and fixes it. The object outlives the scene change, so
 * SceneLoaded can then start NetSpawn.
 */
#include "multiplayer/waiting/waiting_room.h"

#include "frontend/flow/scene_index.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/events/net_content.h"
#include "multiplayer/multiplayer_settings.h"
#include "multiplayer/setup/net_spawn.h"
#include "opponent/bot_chat_noir.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"

namespace {

constexpr auto kSetName = "SetNameOfPlayer";
constexpr auto kSeatTaken = "RPC_SeatTaken";
constexpr int kVictoriesARank = 10;

Ref<Label> LabelNamed(std::string_view name) {
    const Ref<GameObject> object = FindByName(name);
    return object ? object->Get<Label>() : nullptr;
}

}  // namespace

// The newest waiting room wins.
void WaitingRoom::Awake() {
    if (room && room.Get() != this) Destroy(room->gameObject());
    room.Set(this);
    gameObject().KeepAcrossScenes();
    // Before the room's buffered calls come in.
    theNetView = Get<NetView>();
    if (theNetView) {
        theNetView->OnRpc(kSetName, this, [this](const NetValues& arguments, const Rooms::Player& sender) {
            // Arguments that do not read as seat, name and victories give an empty result, and the
            // call is dropped.
            const auto read = ReadContent<std::int32_t, std::string, std::int32_t>(arguments);
            // Each player announces only their own seat.
            if (read && std::get<0>(*read) == sender.actorNumber)
                std::apply([this](auto... values) { SetNameOfPlayer(values...); }, *read);
        });
        theNetView->OnRpc(kSeatTaken, this, [this](const NetValues& arguments, const Rooms::Player& sender) {
            SeatTaken(arguments, sender);
        });
    }
}

void WaitingRoom::OnEnable() {
    Scenes::OnLoaded().Subscribe(this, &WaitingRoom::SceneLoaded);
}

void WaitingRoom::OnDisable() {
    Scenes::OnLoaded().Unsubscribe(this);
}

void WaitingRoom::Start() {
    gameIsStarting = false;
    tmpPlayer1 = LabelNamed("Player 1");
    tmpPlayer2 = LabelNamed("Player 2");
    tpmPlayerNumb = LabelNamed("PlayerNumb");
    tmpCountDown = LabelNamed("WaitStatus");
    // Each client loads the battle by itself when its own countdown ends, so the scene must not
    // follow the master client's.
    Rooms::SetAutomaticallySyncScene(false);
    fullGameTimer = kStartSeconds;
    StartRoutine(Chrono());
    // Comes after the label lookups because it writes the player count at once.
    PlayerCountUpdate();
    if (clueTxt)
        clueTxt->text = TextLocaliserUI::TranslateDynamically(Text("waitingHint", Random::Int(1, kHints), "_id"));
    networkRegion = Rooms::CloudRegion();
    if (regionTxt) regionTxt->text = networkRegion;
}

Routine WaitingRoom::Chrono() {
    int remaining = maxWaitingTime;
    Log::Info("WaitingRoom=> waiting for ", remaining, " s");
    double elapsed = 0;
    while (remaining > 0) {
        if (!stopWaitCD) {
            elapsed += Time::DeltaTime();
            // Whole seconds are taken off the limit: with 30 s and 12.7 s elapsed, 18 remain.
            // While stopWaitCD is set the routine stays alive but elapsed stands still, so if a
            // player leaves, the wait goes on from where it stopped.
            remaining = maxWaitingTime - static_cast<int>(elapsed);
            if (countdownTxt)
                countdownTxt->text = Text(TextLocaliserUI::TranslateDynamically("waitTimeRemain_id"), remaining, ' ');
            timeLeftBeforeKicked = static_cast<float>(remaining);
        }
        co_await NextFrame();
    }
    // Reached when the wait is used up, or at once if maxWaitingTime is zero or less.
    countDownOver = true;
    Rooms::LeaveRoom(true);
}

int WaitingRoom::ActivePlayers() const {
    const std::vector<Rooms::Player> players = Rooms::Players();
    // Inactive players are still listed while the room holds their place, so the list's size alone
    // would count somebody who is gone.
    return static_cast<int>(std::ranges::count(players, false, &Rooms::Player::isInactive));
}

void WaitingRoom::PlayerCountUpdate() {
    const int seats = MultiplayerSettings::multiplayerSettings->maxPlayers;
    numbCurrentPlayer = ActivePlayers();
    if (numbCurrentPlayer == seats) Rooms::SetRoomOpen(false);
    ShowCount();
    playerList = Rooms::Players();
    const int local = Rooms::LocalPlayer().actorNumber;
    for (std::size_t k = 1; k <= playerList.size(); ++k) {
        Log::Info("Waiting system/the id connected are :", playerList[k - 1].actorNumber, " loop => position ", k - 1);
        if (static_cast<int>(k) == local) myActorNumber = local;
    }
    // Runs again when somebody enters, so the players already here announce themselves to the
    // newcomer too; a repeat just writes the same label.
    if (myActorNumber == 1 || myActorNumber == 2) {
        theNetView->Rpc(kSetName, Rooms::Receivers::all, true,
                        {std::int32_t{myActorNumber}, Authentificate::authentificate->UserName,
                         std::int32_t{PlayerDATA::playerData->victoryNumb}});
    }
}

void WaitingRoom::ShowCount() {
    if (tpmPlayerNumb)
        tpmPlayerNumb->text = Text(numbCurrentPlayer, '/', MultiplayerSettings::multiplayerSettings->maxPlayers);
}

const Sprite& WaitingRoom::RankOf(int victories) const {
    // Ten victories make a rank: 9 gives lvl1, 10 gives lvl2, 27 gives lvl3, and 30 or more gives
    // lvl4. The clamp also puts negative counts at lvl1.
    switch (std::clamp(victories / kVictoriesARank, 0, 3)) {
        case 0: return lvl1;
        case 1: return lvl2;
        case 2: return lvl3;
        default: return lvl4;
    }
}

void WaitingRoom::SetNameOfPlayer(int myActorNumb_i, const std::string& playerName_i, int victoryNumb_i) {
    if (myActorNumb_i == 2) {
        if (tmpPlayer2) tmpPlayer2->text = playerName_i;
        Log::Info("Player2 ");
        if (player2Icon) {
            player2Icon->sprite = RankOf(victoryNumb_i);
            player2Icon->color = kWhite;
        }
    } else if (myActorNumb_i == 1) {
        if (tmpPlayer1) tmpPlayer1->text = playerName_i;
        if (player1Icon) player1Icon->sprite = RankOf(victoryNumb_i);
    }
    for (const Rooms::Player& player : Rooms::Players()) {
        Log::Info("WaitingRoom=> nickname for  ActorNumber is ", player.actorNumber, " is ", player.nickname,
                  " my Actor Number is ", myActorNumber);
        if (!player.isLocal) continue;
        // The nickname is what NetSpawn later reads from the player list to name both sides, so it
        // has to be set before the battle scene starts its set-up.
        Rooms::SetNickname(Authentificate::authentificate->UserName);
        Log::Info("WaitingRoom=> my nickname is  ", Rooms::Nickname());
    }
}

void WaitingRoom::WaitingForMorePlayers() {
    MultiplayerSettings& settings = *MultiplayerSettings::multiplayerSettings;
    if (numbCurrentPlayer != settings.maxPlayers || gameIsStarting) return;
    Rooms::SetRoomOpen(false);
    stopWaitCD = true;
    if (Cancel) Cancel->SetActive(false);
    fullGameTimer -= Time::DeltaTime();
    if (fullGameTimer <= 0) {
        fullGameTimer = 0;
        readyToLoad = true;
    }
    if (tmpCountDown)
        tmpCountDown->text = TextLocaliserUI::TranslateDynamically("startIn_id") + TwoDigits(fullGameTimer);
    if (!readyToLoad) return;
    gameIsStarting = true;
    Rooms::SetRoomOpen(false);
    Scenes::Load(settings.multiplayerScene);
}

void WaitingRoom::ForceLaunchGame(int numberPlayer_i, const std::string& botName) {
    // Starts no countdown itself: the next Update sees numbCurrentPlayer and begins it if that
    // equals maxPlayers. The flag makes the enter and leave callbacks keep that number rather than
    // count the real players again.
    computerSeated_ = true;
    numbCurrentPlayer = numberPlayer_i;
    if (tmpPlayer2) tmpPlayer2->text = botName;
    if (player2Icon) player2Icon->color = kWhite;
    stopWaitCD = true;
    ShowCount();
}

// A player who came in just as the computer took the seat is told so, and looks for another room.
void WaitingRoom::OnPlayerEnteredRoom(const Rooms::Player& player) {
    if (computerSeated_) {
        // The number names the one player who must go, as the call reaches everyone else in the
        // room.
        theNetView->Rpc(kSeatTaken, Rooms::Receivers::others, false, {std::int32_t{player.actorNumber}});
        return;
    }
    PlayerCountUpdate();
}

void WaitingRoom::SeatTaken(const NetValues& arguments, const Rooms::Player& sender) {
    const auto late = ReadContent<std::int32_t>(arguments);
    // A client leaves only if the message can be read, names its own number, comes from the master
    // client and arrives before its battle load; anything else is ignored. Leaving ends in
    // OnLeftRoom, which brings back the lobby.
    if (!late || std::get<0>(*late) != Rooms::LocalPlayer().actorNumber || !sender.isMasterClient || gameIsStarting)
        return;
    Log::Info("WaitingRoom=> the seat was given to the computer; leaving");
    Rooms::LeaveRoom(false);
}

// Before the battle loads, a player who goes gives the seat back: the room opens again and the wait goes on.
void WaitingRoom::OnPlayerLeftRoom(const Rooms::Player& player) {
    if (gameIsStarting || computerSeated_) return;
    Log::Info("WaitingRoom=> player ", player.actorNumber, " left");
    numbCurrentPlayer = ActivePlayers();
    if (numbCurrentPlayer >= MultiplayerSettings::multiplayerSettings->maxPlayers) return;
    // Undoes what WaitingForMorePlayers did: Chrono runs again, and the next full room gets the
    // whole five seconds, not the rest of a broken countdown.
    stopWaitCD = false;
    readyToLoad = false;
    fullGameTimer = kStartSeconds;
    Rooms::SetRoomOpen(true);
    if (Cancel) Cancel->SetActive(true);
    if (tmpCountDown) tmpCountDown->text.clear();
    const Ref<Label> slot = player.actorNumber == 1 ? tmpPlayer1 : tmpPlayer2;
    if (slot) slot->text = "...";
    const Ref<Image> icon = player.actorNumber == 1 ? player1Icon : player2Icon;
    if (icon) icon->color = kEmptySeat;
    ShowCount();
}

void WaitingRoom::OnLeftRoom() {
    Scenes::Load(kLobbyScene);
}

void WaitingRoom::SceneLoaded(const std::string& scene) {
    currentScene = scene;
    Log::Info("WaitingRoom=> Scene is loaded ", scene);
    // The subscription reports other scenes too, the lobby included; the set-up belongs to the
    // battle scene alone.
    if (scene != MultiplayerSettings::multiplayerSettings->multiplayerScene) return;
    isGameLoaded = true;
    RPC_CreatePlayer();
}

// Every mode starts the same network set-up.
void WaitingRoom::RPC_CreatePlayer() {
    const GroundType ground = BotChatNoir::botChatNoir->groundType;
    Log::Info("WaitingRoom=> RPC_CreatePlayer called ", NameOf(ground));
    PlayerInfo::playerInfo->groundType = ground;
    const Ref<NetSpawn> spawn = FindByType<NetSpawn>();
    if (!spawn) return;
    Log::Info("[WaitingRooms : holding the object]", spawn->gameObject().Name());
    spawn->AttributeASpawnPosition();
}
