/*
 * Forwards the free functions of Rooms to the current engine's one RoomClient. Nothing is stored
 * here: connection, room and objects live in that client, which is looked up anew on each call.
 * Questions about the room's name, settings and size read its optional CurrentRoom, and answer
 * with an empty text, false or zero while there is none.
 */
#include "platform/rooms.h"

#include "platform/online/room_client.h"
#include "platform/per_engine.h"

namespace {

// The first call in an engine makes the client, so even a mere question such as State() can create
// it.
RoomClient& Client() {
    return PerEngine<RoomClient>();
}

}  // namespace

namespace Rooms {

bool ConnectUsingSettings() {
    return Client().Connect(false);
}

// Passes the same false as ConnectUsingSettings; only ReconnectAndRejoin has Connect go for a
// rejoin.
bool Reconnect() {
    return Client().Connect(false);
}

bool ReconnectAndRejoin() {
    return Client().Connect(true);
}

void Disconnect() {
    Client().Disconnect();
}

ClientState State() {
    return Client().State();
}

// Excludes three states and accepts the rest, so a value added to ClientState counts as connected
// unless it is listed here.
bool IsConnected() {
    const ClientState state = State();
    return state != ClientState::disconnected && state != ClientState::connectingToMaster &&
           state != ClientState::disconnecting;
}

bool InLobby() {
    return State() == ClientState::joinedLobby;
}

// Goes by the room that the client holds, not by its state.
bool InRoom() {
    return Client().CurrentRoom().has_value();
}

std::string CloudRegion() {
    return Client().Region();
}

// Hands out the client's own event by reference, so handlers added here hear what the client
// raises.
Event<ClientState, ClientState>& OnStateChanged() {
    return Client().onStateChanged;
}

void SetNickname(const std::string& nickname) {
    Client().SetNickname(nickname);
}

std::string Nickname() {
    return Client().Nickname();
}

bool JoinLobby() {
    return Client().JoinLobby();
}

bool JoinRandomRoom(const std::vector<Property>& expected) {
    return Client().JoinRandomRoom(expected);
}

bool CreateRoom(const std::string& name, const RoomOptions& options) {
    return Client().CreateRoom(name, options);
}

bool JoinRoom(const std::string& name) {
    return Client().JoinRoom(name, false);
}

bool RejoinRoom(const std::string& name) {
    return Client().JoinRoom(name, true);
}

bool LeaveRoom(bool becomeInactive) {
    return Client().LeaveRoom(becomeInactive);
}

std::string RoomName() {
    // A reference to the client's own optional, so it follows later changes; the name is returned
    // as a copy.
    const auto& room = Client().CurrentRoom();
    return room ? room->name : "";
}

bool RoomIsOpen() {
    const auto& room = Client().CurrentRoom();
    return room && room->settings.open;
}

void SetRoomOpen(bool open) {
    Client().SetRoomOpen(open);
}

int PlayerCount() {
    const auto& room = Client().CurrentRoom();
    return room ? static_cast<int>(room->actors.size()) : 0;
}

int MaxPlayers() {
    const auto& room = Client().CurrentRoom();
    return room ? static_cast<int>(room->settings.maxPlayers) : 0;
}

int PlayerTtlMs() {
    const auto& room = Client().CurrentRoom();
    return room ? static_cast<int>(room->settings.playerTtlMs) : 0;
}

int EmptyRoomTtlMs() {
    const auto& room = Client().CurrentRoom();
    return room ? static_cast<int>(room->settings.emptyRoomTtlMs) : 0;
}

std::vector<Player> Players() {
    return Client().Players();
}

// Outside a room there is no actor number to look up, so the player is built from the nickname and
// marked local, and its other fields keep their defaults.
Player LocalPlayer() {
    return InRoom() ? Client().PlayerOf(Client().LocalActor()) : Player{.nickname = Nickname(), .isLocal = true};
}

bool IsMasterClient() {
    return Client().IsMaster();
}

void SetAutomaticallySyncScene(bool on) {
    Client().autoSyncScene = on;
}

bool AutomaticallySyncScene() {
    return Client().autoSyncScene;
}

void LoadLevel(const std::string& sceneName) {
    Client().LoadLevel(sceneName);
}

bool RaiseEvent(std::uint8_t code, NetValues content, Receivers receivers, Caching caching) {
    return Client().RaiseEvent(code, content, receivers, caching);
}

Event<const EventData&>& OnEvent() {
    return Client().onEvent;
}

void RegisterNetworkTemplate(const std::string& path, Template recipe) {
    Client().RegisterTemplate(path, std::move(recipe));
}

GameObject* Instantiate(const std::string& path, Vec2 position, float rotation) {
    return Client().Instantiate(path, position, rotation);
}

void Destroy(GameObject& object) {
    Client().Destroy(object);
}

}  // namespace Rooms
