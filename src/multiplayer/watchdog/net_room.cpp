/*
 * Watches the connection of both players during the battle and decides how a lost one ends. The
 * callbacks raise iDisconnected or opponentDisconnected, Update runs the matching clock, and a
 * return to the room clears the flag. If the own clock runs out, kickPlayer blocks later rejoins;
 * if the opponent's does, the win is shown and paid. Recovery takes one of two routes: a direct
 * rejoin, or a plain reconnection that OnConnectedToMaster follows with a rejoin by roomName.
 */
#include "multiplayer/watchdog/net_room.h"

#include "battle/base/battle_result.h"
#include "battle/base/zivozud_life.h"
#include "battle/player_info.h"
#include "battle/time_elapsed.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/setup/my_ground_player.h"
#include "multiplayer/watchdog/tree_re_spawn.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "profile/player_data.h"
#include "progression/results/victory.h"
#include "progression/rewards/currency.h"
#include "services/game_services.h"
#include "services/platform_achievement.h"

namespace {

void Freeze() {
    if (const Ref<MultiSpawn> events = FindByType<MultiSpawn>()) events->Freeze();
}

}  // namespace

// Covers timeouts and cut-offs after which trying again can help. For any other cause, none
// included, HandleMyDisconnect starts no attempt.
bool NetRoom::Recoverable(Rooms::DisconnectCause cause) {
    using enum Rooms::DisconnectCause;
    switch (cause) {
        case exception:
        case serverTimeout:
        case clientTimeout:
        case disconnectByServerLogic:
        case disconnectByServerReasonUnknown:
        case authenticationTicketExpired: return true;
        default: return false;
    }
}

void NetRoom::Start() {
    Rooms::SetAutomaticallySyncScene(false);
    // Kept from the start because the client is out of the room when OnConnectedToMaster needs the
    // name.
    roomName = Rooms::RoomName();
    inRoom = Rooms::InRoom();
    if (buttonLeave) buttonLeave->SetActive(false);
    Rooms::OnStateChanged().Subscribe(this, &NetRoom::OnStateChanged);
    // Both clocks are filled once. The handlers for a return do not refill them, so starting from
    // 60 s, 10 s away leaves 50 s for the next loss.
    iDisconnectTimer = opponentDisconnectTimer = disconnectionTimer;
}

void NetRoom::OnDisable() {
    Rooms::OnStateChanged().Unsubscribe(this);
}

void NetRoom::Update() {
    if (stopUpdate) return;
    // A reconnection asked for while the network was still down may have come to nothing: it is asked again.
    if (useReconnect && iDisconnected && Rooms::State() == Rooms::ClientState::disconnected &&
        (retryIn_ -= Time::DeltaTime()) <= 0) {
        retryIn_ = kRetrySeconds;
        Rooms::Reconnect();
    }
    if (iDisconnected) {
        iDisconnectTimer -= Time::DeltaTime();
        if (chronoTxtTMP) chronoTxtTMP->text = TwoDigits(iDisconnectTimer);
        if (iDisconnectTimer <= 0) {
            iDisconnectTimer = 0;
            stopUpdate = kickPlayer = true;
            if (buttonLeave) buttonLeave->SetActive(true);
            if (panelAttempt) panelAttempt->color = {0, 0, 0, 1};
            if (issueType) issueType->text = TextLocaliserUI::TranslateDynamically("kickedWasUnstable_id");
        }
    }
    // stopUpdate is read again because the block above may have just set it; a player kicked in
    // this frame must not also be given the win.
    if (opponentDisconnected && !stopUpdate) {
        opponentDisconnectTimer -= Time::DeltaTime();
        if (chronoTxtTMP) chronoTxtTMP->text = TwoDigits(opponentDisconnectTimer);
        if (opponentDisconnectTimer <= 0) {
            opponentDisconnectTimer = 0;
            stopUpdate = true;
            Log::Info("connectionLost");
            ShowOpponentLeftVictory();
        }
    }
}

void NetRoom::ShowWin() {
    // The exchange marks the win as shown even when WIN is missing, so BattleOver counts the
    // battle as ended and later calls do nothing.
    if (std::exchange(winShown_, true) || !WIN) return;
    if (Victory* victory = WIN->Get<Victory>()) victory->ShowVictory(false);
}

void NetRoom::ShowOpponentLeftVictory() {
    // The wait is over, and its panel would hide the victory.
    if (panelAttempt) panelAttempt->gameObject().SetActive(false);
    ShowWin();
    if (WIN) BattleResult::WriteStats(*WIN, myGroundPlayer ? myGroundPlayer->totalSent : 0);
    if (PanelInitializing) Destroy(*PanelInitializing);
    NewAchievement();
    AddVictory();
}

void NetRoom::NewAchievement() {
    GameServices::UnlockPlatformAchievement(IdOf(PlatformAchievement::opponentLeftAchievementId));
    GameServices::PostToLeaderboard(kOpponentLeftScore);
}

// Only for a battle that no fallen base has decided, and only once.
void NetRoom::AddVictory() {
    const ZivozudLife* opponent = myZivozud ? myZivozud->opponentZivozud.Get() : nullptr;
    if ((opponent && opponent->ennemyIsDead) || PlayerInfo::playerInfo->battleEnded) return;
    // Raised before the pay, so a second call stops at the test above. The added victory also
    // counts for the waiting room's rank: going from 9 to 10 changes the icon from lvl1 to lvl2.
    PlayerInfo::playerInfo->battleEnded = true;
    PlayerDATA& profile = *PlayerDATA::playerData;
    profile.Store(&PlayerDATA::victoryNumb, profile.victoryNumb + 1);
    Pay(&PlayerDATA::soulQty, kOpponentLeftSouls);
    Log::Info("Updated DB");
    profile.win = true;
}

bool NetRoom::BattleOver() const {
    // winShown_ is needed beside battleEnded because OnPlayerLeftRoom can show the win before
    // AddVictory sets battleEnded.
    return (myZivozud && myZivozud->ennemyIsDead) || winShown_ || PlayerInfo::playerInfo->battleEnded;
}

void NetRoom::Show(const std::string& issue) {
    if (panelAttempt) panelAttempt->gameObject().SetActive(true);
    if (issueType) issueType->text = issue;
}

// An opponent who goes once the battle has ended changes nothing: the result was given already.
void NetRoom::OnPlayerLeftRoom(const Rooms::Player& player) {
    Log::Info("my Opponent is disconnecting");
    if (!useReconnect || BattleOver()) return;
    DisplayIssue(player);
    if (PanelInitializing) Destroy(*PanelInitializing);
    // If the opposing base is not linked, the win shows at once; the reward still waits for the
    // opponent's clock in Update.
    if (myZivozud && !myZivozud->opponentZivozud) ShowWin();
}

void NetRoom::DisplayIssue(const Rooms::Player&) {
    Show(TextLocaliserUI::TranslateDynamically("opponentDisconnected_id"));
    opponentDisconnected = true;
    Freeze();
    const ZivozudLife* opponent = myZivozud ? myZivozud->opponentZivozud.Get() : nullptr;
    if (playerName && opponent && opponent->Tmp_PlayerName) playerName->text = opponent->Tmp_PlayerName->text;
    resumeGame = false;
}

void NetRoom::OnPlayerEnteredRoom(const Rooms::Player&) {
    if (!useReconnect) return;
    if (panelAttempt) panelAttempt->gameObject().SetActive(false);
    resumeGame = true;
    // Clearing both flags stops the clocks at once, while the events stay frozen until Resume has
    // waited kResumeSeconds.
    iDisconnected = opponentDisconnected = false;
    StartRoutine(Resume());
}

Routine NetRoom::Resume() {
    co_await Seconds(kResumeSeconds);
    if (const Ref<MultiSpawn> events = FindByType<MultiSpawn>()) events->UnFreeze();
    Log::Info("unfreeze");
}

void NetRoom::OnStateChanged(Rooms::ClientState from, Rooms::ClientState to) {
    if (!useReconnect) return;
    switch (to) {
        case Rooms::ClientState::disconnecting:
            if (issueType) issueType->text = TextLocaliserUI::TranslateDynamically("kickInDisconnecting_id");
            Freeze();
            break;
        case Rooms::ClientState::disconnected:
            Log::Info("OnStateChanged from ", static_cast<int>(from), " to ", static_cast<int>(to));
            Rooms::Reconnect();
            break;
        case Rooms::ClientState::connectingToMaster:
            if (issueType) issueType->text = TextLocaliserUI::TranslateDynamically("kickInConnectingMaster_id");
            break;
        default: break;
    }
}

void NetRoom::OnDisconnected(Rooms::DisconnectCause cause) {
    if (!useReconnect) return;
    disconnectCause = cause;
    Show(TextLocaliserUI::TranslateDynamically("connectionIssue_id"));
    if (playerName && myGroundPlayer) playerName->text = myGroundPlayer->myPlayerName;
    iDisconnected = true;
    Log::Info("A player is disconnecting");
    if (BattleOver()) return;
    // A flag still raised here means that the last attempt ended in another disconnection. Taking
    // it down before HandleMyDisconnect lets the next attempt set its own.
    if (std::exchange(rejoinCalled, false)) Log::Error("Rejoin failed, client disconnected");
    if (std::exchange(reconnectCalled, false)) Log::Error("Reconnect failed, client disconnected");
    inRoom = !Rooms::RoomName().empty();
    if (Rooms::State() == Rooms::ClientState::disconnected && !kickPlayer) HandleMyDisconnect();
}

void NetRoom::HandleMyDisconnect() {
    if (playerName && myGroundPlayer) playerName->text = myGroundPlayer->myPlayerName;
    if (Recoverable(disconnectCause)) {
        if (inRoom) {
            if (issueType) issueType->text = TextLocaliserUI::TranslateDynamically("kickInRejoin_id");
            if (!kickPlayer) CheckAndRejoin();
        } else {
            if (issueType) issueType->text = TextLocaliserUI::TranslateDynamically("kickInReconnect_id");
            if (!kickPlayer) reconnectCalled = Rooms::Reconnect();
        }
    }
    // none is not recoverable, so another call without a fresh cause starts no second attempt.
    disconnectCause = Rooms::DisconnectCause::none;
}

void NetRoom::CheckAndRejoin() {
    bool plain = false;
    if (!skipRejoinChecks) {
        const int playerTtl = Rooms::PlayerTtlMs();
        const std::vector<Rooms::Player> players = Rooms::Players();
        const bool othersAway = std::ranges::all_of(
            players, [](const Rooms::Player& player) { return player.isLocal || player.isInactive; });
        // Times are in milliseconds. The direct rejoin is given up when the player's place would
        // expire too soon: with a minimum of 200, a player time of 0 or 200 means plain, while
        // 60000 does not. A negative player time never triggers this first test. The second test
        // applies when nobody else is active, since then the empty room's own time decides, unless
        // persistenceEnabled is set.
        plain = (playerTtl >= 0 && minTimeRequiredToRejoin >= playerTtl) ||
                (othersAway && minTimeRequiredToRejoin >= Rooms::EmptyRoomTtlMs() && !persistenceEnabled);
    }
    Log::Info(plain ? "NetRoom: reconnecting, then rejoining by name" : "NetRoom: reconnecting and rejoining");
    if (plain) {
        reconnectCalled = Rooms::Reconnect();
    } else {
        rejoinCalled = Rooms::ReconnectAndRejoin();
    }
}

void NetRoom::OnConnectedToMaster() {
    reconnectCalled = false;
    if (kickPlayer) return;
    if (panelAttempt) panelAttempt->gameObject().SetActive(false);
    Log::Info("Reconnect successful");
    // Second half of the plain route: reconnecting alone does not put the player back in the room.
    Rooms::RejoinRoom(roomName);
}

void NetRoom::OnJoinedRoom() {
    inRoom = true;
    // After the own clock has run out, even a join that succeeds leads to this message and does
    // not resume the battle.
    if (kickPlayer) return Show(TextLocaliserUI::TranslateDynamically("kickedIsUnstable_id"));
    Log::Info("Rejoin successful");
    rejoinCalled = iDisconnected = false;
    if (panelAttempt) panelAttempt->gameObject().SetActive(false);
    resumeGame = true;
    if (issueType) issueType->text = TextLocaliserUI::TranslateDynamically("rejoined_id");
    ++isReconnect;
    if (TreeReSpawn* trees = Get<TreeReSpawn>()) trees->PrepareReInit();
}

void NetRoom::OnJoinRoomFailed(std::int16_t code, const std::string& message) {
    // Answers for the direct rejoin only. With the flag down, a later disconnection is not
    // reported as a second failure of the same attempt.
    if (!useReconnect || !rejoinCalled) return;
    Log::Error("Quick rejoin failed with error code: ", code, " & error message: ", message);
    rejoinCalled = false;
}
