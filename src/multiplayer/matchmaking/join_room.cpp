/*
 * Runs the search for a room from the press of a mode to the waiting scene. CheckIfConnected
 * records the launch and asks NetworkController to connect, which calls JoinARoom back once the
 * service is ready. That tries a random room of the same mode; a failure leads to CreateARoom, and
 * a refused creation to another name until the attempts run out. A search ends in OnJoinedRoom or
 * GiveButtonBack, and Searching tells the callbacks whether one is still open.
 */
#include "multiplayer/matchmaking/join_room.h"

#include "multiplayer/multiplayer_settings.h"
#include "multiplayer/network_controller.h"
#include "opponent/bot_chat_noir.h"
#include "platform/log.h"
#include "platform/random.h"
#include "profile/player_data.h"
#include "services/analytics/senders.h"
#include "services/game_services.h"

namespace {

constexpr int kRoomNumbers = 10000;
// Whatever the scene's room options, the seat of a dropped player waits a minute, and an empty room goes at once.
constexpr int kPlayerTtlMs = 60000;

}  // namespace

std::vector<Rooms::Property> JoinRoom::ModeOf(GroundType groundType) {
    return {{"mode", std::string(NameOf(groundType))}};
}

void JoinRoom::CheckIfConnected(const std::string& sceneName, GroundType groundType_i) {
    lvlToLoad = sceneName;
    groundType = groundType_i;
    // The launch's state is complete before StartToConnect, because with the link already up that
    // call runs JoinARoom before it returns.
    creationsRefused_ = 0;
    searching_ = true;
    if (auto* controller = FindByType<NetworkController>().Get()) controller->StartToConnect(gameObject());
    MultiplayerSettings::multiplayerSettings->multiplayerScene = lvlToLoad;
    if (battlePvPButton) battlePvPButton->interactable = false;
    BotChatNoir::botChatNoir->StartInit(groundType);
    Log::Info("Checking connexion to load scene :", sceneName);
}

void JoinRoom::JoinARoom() {
    networkSuccess = true;
    if (PlayerDATA::playerData->currentPlayerLife <= 0) {
        GiveButtonBack();
    } else {
        Rooms::JoinRandomRoom(ModeOf(groundType));
    }
    switch (groundType) {
        case GroundType::full:
            Vorlanth::Analytics::GameUtilization::gameUtilization->EventButtonBattle_AnalyticsFB();
            break;
        case GroundType::fullDef: GameServices::EventButtonBattleDef_AnalyticsFB(); break;
        case GroundType::half: GameServices::EventButtonBattleHalf_AnalyticsFB(); break;
    }
}

void JoinRoom::CreateARoom() {
    const std::vector<std::string>& listed = MultiplayerSettings::multiplayerSettings->roomList;
    int number = 0;
    std::string name;
    do {
        number = Random::Int(0, kRoomNumbers - 1);
        name = "Room" + std::to_string(number);
    } while (std::ranges::find(listed, name) != listed.end());
    // GiveButtonBack clears this, so a late failure of the random join makes no room once the
    // search is over.
    if (!networkSuccess) return;
    // The properties are the ones JoinARoom searches by, so the next player of the same mode can
    // find the room.
    Rooms::RoomOptions options{.isVisible = true,
                               .isOpen = true,
                               .maxPlayers = MultiplayerSettings::multiplayerSettings->maxPlayers,
                               .cleanupCacheOnLeave = false,
                               .playerTtlMs = kPlayerTtlMs,
                               .emptyRoomTtlMs = 0,
                               .properties = ModeOf(groundType)};
    Rooms::CreateRoom(name, options);
    Log::Info("Creating Room", number);
}

void JoinRoom::OnJoinedRoom() {
    Log::Info("The player has joined the room");
    playerHasJoinedRoom = true;
    MultiplayerSettings& settings = *MultiplayerSettings::multiplayerSettings;
    settings.multiplayerScene = lvlToLoad;
    Rooms::LoadLevel(settings.waitingScene);
}

void JoinRoom::OnJoinRandomFailed(std::int16_t, const std::string&) {
    Log::Info("The player couldn't join the room");
    noRoomFound = true;
    CreateARoom();
}

// Another name may well be free; after a few refusals the service is not going to make one.
void JoinRoom::OnCreateRoomFailed(std::int16_t code, const std::string& message) {
    Log::Warning("The room could not be created (", code, "): ", message);
    if (!Searching()) return;
    // The first creation counts too: refusals 1 and 2 lead to another name, and the third, no
    // longer below 3, gives the button back.
    ++creationsRefused_ < kCreationAttempts ? CreateARoom() : GiveButtonBack();
}

void JoinRoom::OnDisconnected(Rooms::DisconnectCause) {
    Log::Info("player is disconnected");
    // Noted before reconnecting, so that OnJoinedLobby knows whether a search has to be resumed.
    lostWhileSearching_ = Searching();
    Rooms::Reconnect();
}

void JoinRoom::OnConnectedToMaster() {
    Log::Info("player is now connected");
}

// A search that the link interrupted starts again once the lobby is joined again.
void JoinRoom::OnJoinedLobby() {
    // The exchange comes first and clears the flag even if the search is over, so one lost link
    // restarts a search at most once.
    if (std::exchange(lostWhileSearching_, false) && Searching()) JoinARoom();
}

void JoinRoom::GiveButtonBack() {
    networkSuccess = searching_ = false;
    if (battlePvPButton) battlePvPButton->interactable = true;
    if (searchingAnimation) searchingAnimation->SetActive(false);
}
