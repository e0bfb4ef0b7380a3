#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/event.h"
#include "platform/geometry.h"
#include "platform/scene.h"

// The room service: a lobby of rooms, and what the players of one room say to each other. Every request returns at
// once, false when it cannot be made in the present state; its outcome comes later, as a callback on the main loop.

// A point as the room service carries it.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vec3&) const = default;
};

// A value of a type of the game's own, in the bytes that its coder made, under the type's one-byte code. The coders
// write numbers big-endian (platform/big_endian.h); a decoder checks the code and the length.
struct NetCustom {
    std::uint8_t code = 0;
    std::string bytes;
    bool operator==(const NetCustom&) const = default;
};

// One element of an event's content or of a remote call's arguments. Each keeps its kind on the way, so that a
// receiver can check the layout it expects before it changes anything.
using NetValue = std::variant<bool, std::uint8_t, std::int16_t, std::int32_t, float, Vec3, std::string, NetCustom>;
using NetValues = std::vector<NetValue>;

namespace Rooms {

enum class ClientState {
    disconnected,
    connectingToMaster,
    connectedToMaster,  // and out of the lobby
    joiningLobby,
    joinedLobby,
    joining,
    joined,
    leaving,
    disconnecting,
};

// Why the link went, as the client or the service saw it.
enum class DisconnectCause {
    none,
    exceptionOnConnect,  // the service could not be reached
    exception,           // an established link broke
    serverTimeout,       // the service heard nothing from the client
    clientTimeout,       // the client heard nothing from the service
    disconnectByServerLogic,
    disconnectByServerReasonUnknown,
    authenticationTicketExpired,
    invalidAuthentication,
    customAuthenticationFailed,
    maxCcuReached,
    invalidRegion,
    operationNotAllowedInCurrentState,
    disconnectByClientLogic,
};

enum class Receivers { others, all, masterClient };
enum class Caching {
    doNotCache,
    addToRoomCache,       // delivered again, in order, to whoever joins or rejoins later
    removeFromRoomCache,  // drops the cached events of the code whose content is equal; delivered to nobody
};

// The failures' codes, as OnCreateRoomFailed, OnJoinRoomFailed and OnJoinRandomFailed give them.
inline constexpr std::int16_t kNoMatchFound = 32760;
inline constexpr std::int16_t kGameFull = 32765;
inline constexpr std::int16_t kGameClosed = 32764;
inline constexpr std::int16_t kGameDoesNotExist = 32758;
inline constexpr std::int16_t kGameIdAlreadyExists = 32766;
inline constexpr std::int16_t kJoinFailedFoundActiveJoiner = 32746;  // that seat is somebody else's
inline constexpr std::int16_t kOperationNotAllowed = -3;

struct Property {
    std::string key;
    std::string value;
    bool operator==(const Property&) const = default;
};

struct RoomOptions {
    bool isVisible = true;
    bool isOpen = true;
    int maxPlayers = 2;
    bool cleanupCacheOnLeave = true;  // a player who leaves for good takes their cached events and objects along
    int playerTtlMs = 0;              // how long an inactive player keeps the seat; -1 for ever
    int emptyRoomTtlMs = 0;           // how long a room with nobody active lasts
    // Listed in the lobby, and matched by JoinRandomRoom.
    std::vector<Property> properties;
};

// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    std::vector<Property> properties;
};

struct Player {
    int actorNumber = 0;
    std::string nickname;
    std::string userId;
    bool isInactive = false;
    bool isLocal = false;
    bool isMasterClient = false;
};

// --- Connection

// With the game's signed-in account, on its backend.
bool ConnectUsingSettings();
bool Reconnect();
// Back to the room that the link was lost in, in the same seat.
bool ReconnectAndRejoin();
void Disconnect();

ClientState State();
bool IsConnected();  // to the service, in a lobby or a room or neither
bool InLobby();
bool InRoom();
std::string CloudRegion();
Event<ClientState, ClientState>& OnStateChanged();  // old, new

void SetNickname(const std::string& nickname);
std::string Nickname();

// --- The lobby

bool JoinLobby();
// An open room with a free seat whose listed properties hold each of `expected`.
bool JoinRandomRoom(const std::vector<Property>& expected = {});
bool CreateRoom(const std::string& name, const RoomOptions& options);
bool JoinRoom(const std::string& name);
// Takes this account's inactive seat again.
bool RejoinRoom(const std::string& name);
bool LeaveRoom(bool becomeInactive = false);

// --- The current room; empty values outside one

std::string RoomName();
bool RoomIsOpen();
void SetRoomOpen(bool open);
int PlayerCount();  // the active and inactive players
int MaxPlayers();
int PlayerTtlMs();
int EmptyRoomTtlMs();
// In actor-number order, the inactive ones too.
std::vector<Player> Players();
Player LocalPlayer();
bool IsMasterClient();

// With automatic synchronisation on, a scene that the master client loads through LoadLevel is loaded by the others
// too, also by one who joins later.
void SetAutomaticallySyncScene(bool on);
bool AutomaticallySyncScene();
void LoadLevel(const std::string& sceneName);

// --- Events

struct EventData {
    std::uint8_t code = 0;
    NetValues content;
    int sender = 0;  // the actor number, as the service vouches for it
    // The sender was the master client when the service passed the event on, which a board that hears it later, from
    // the room's cache, cannot tell from who is master now.
    bool fromMaster = false;
};

// Reliable, and in order for each sender. Events to all come back to the sender through the room.
bool RaiseEvent(std::uint8_t code, NetValues content, Receivers receivers, Caching caching);
// Handlers run in the order they subscribed, during the frame's dispatch.
Event<const EventData&>& OnEvent();

// --- Objects created over the network

// A template that any player may create over the network, under a path such as "Player/GroundAnchor".
void RegisterNetworkTemplate(const std::string& path, Template recipe);
// Makes it here at once, owned by the local player, and on every client of the room, also on those who join later.
// Its NetView is there, with its id and owner, before the recipe runs. A client that loses its link destroys all
// that were created over the network; it makes them again from the room when it rejoins. Null outside a room.
GameObject* Instantiate(const std::string& path, Vec2 position, float rotation = 0);
// On every client, for good. Only its owner or the master client may.
void Destroy(GameObject& object);

}  // namespace Rooms

// An object that the players of a room know by one id: either one of the scene's, numbered by the scene's builder
// from 1 to 999, or one created over the network, numbered from its creator's actor number times 1000.
class NetView : public Component {
public:
    using Handler = std::function<void(const NetValues& arguments, const Rooms::Player& sender)>;

    // For a scene's own view, before its object wakes.
    void SetSceneViewId(int viewId);
    int ViewId() const { return viewId_; }
    // 0 for a scene's view, which the master client answers for.
    int OwnerActor() const { return ownerActor_; }
    bool IsMine() const;

    // Runs the handler of that name on every receiver of the room; to all and to others it also runs here at once.
    // A buffered call is given again, in order, to whoever joins or rejoins later.
    void Rpc(const std::string& method, Rooms::Receivers receivers, bool buffered, NetValues arguments);
    // One handler a name; it ends with `owner`.
    void OnRpc(const std::string& method, const Object* owner, Handler handler);

    // Null when no live object has that id here.
    static NetView* Find(int viewId);

private:
    friend class RoomClient;

    int viewId_ = 0;
    int ownerActor_ = 0;
    struct Listening {
        std::string method;
        Ref<const Object> owner;
        Handler handler;
    };
    std::vector<Listening> handlers_;
};

// A component that hears the room service while its object is active and it is enabled, in the order such components
// were made.
class RoomCallbacks : public Component {
public:
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(Rooms::DisconnectCause /*cause*/) {}
    virtual void OnJoinedLobby() {}
    virtual void OnRoomListUpdate(const std::vector<Rooms::RoomInfo>& /*rooms*/) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
    // After a creation too.
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
    virtual void OnLeftRoom() {}
    // Also when an inactive player comes back.
    virtual void OnPlayerEnteredRoom(const Rooms::Player& /*player*/) {}
    // Also when one becomes inactive: `player.isInactive` tells.
    virtual void OnPlayerLeftRoom(const Rooms::Player& /*player*/) {}
    virtual void OnMasterClientSwitched(const Rooms::Player& /*master*/) {}
};
