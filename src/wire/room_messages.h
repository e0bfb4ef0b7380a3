#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

// What a game and the room service say to each other, beside the other requests of messages.h: see docs/protocol.md.
namespace wire {

// Bytes that need not be text: a custom value's.
struct Bytes {
    std::string data;
    bool operator==(const Bytes&) const = default;
};

// The values that players send each other, each of its own kind.
struct Flag {
    bool value = false;
    static auto Fields(auto& self) { return std::tie(self.value); }
    bool operator==(const Flag&) const = default;
};
struct Byte {
    std::int64_t value = 0;  // 0 to 255
    static auto Fields(auto& self) { return std::tie(self.value); }
    bool operator==(const Byte&) const = default;
};
struct Short {
    std::int64_t value = 0;  // a signed 16-bit number
    static auto Fields(auto& self) { return std::tie(self.value); }
    bool operator==(const Short&) const = default;
};
struct Int {
    std::int64_t value = 0;  // a signed 32-bit number
    static auto Fields(auto& self) { return std::tie(self.value); }
    bool operator==(const Int&) const = default;
};
struct Float {
    double value = 0;  // a finite 32-bit float
    static auto Fields(auto& self) { return std::tie(self.value); }
    bool operator==(const Float&) const = default;
};
struct Vector {
    double x = 0, y = 0, z = 0;
    static auto Fields(auto& self) { return std::tie(self.x, self.y, self.z); }
    bool operator==(const Vector&) const = default;
};
struct Text {
    std::string value;
    static auto Fields(auto& self) { return std::tie(self.value); }
    bool operator==(const Text&) const = default;
};
struct Custom {
    std::int64_t code = 0;  // 0 to 255
    Bytes bytes;
    static auto Fields(auto& self) { return std::tie(self.code, self.bytes); }
    bool operator==(const Custom&) const = default;
};
using Value = std::variant<Flag, Byte, Short, Int, Float, Vector, Text, Custom>;
using Values = std::vector<Value>;

struct Property {
    std::string key;
    std::string value;
    static auto Fields(auto& self) { return std::tie(self.key, self.value); }
    bool operator==(const Property&) const = default;
};

struct RoomSettings {
    std::int64_t maxPlayers = 2;
    bool visible = true;
    bool open = true;
    bool cleanupCacheOnLeave = true;
    std::int64_t playerTtlMs = 0;  // -1: for ever
    std::int64_t emptyRoomTtlMs = 0;
    std::vector<Property> properties;
    static auto Fields(auto& self) {
        return std::tie(self.maxPlayers, self.visible, self.open, self.cleanupCacheOnLeave, self.playerTtlMs,
                        self.emptyRoomTtlMs, self.properties);
    }
};

// Receivers, as numbers: 0 others, 1 all, 2 the master client. Caching: 0 none, 1 add, 2 remove.

// --- Requests; each needs a session

// Enters the room service. Answered under its id by a `Welcome`, then by every `RoomNews` of this link, until it ends.
struct EnterRooms {
    std::string nickname;
    static auto Fields(auto& self) { return std::tie(self.nickname); }
};
struct JoinLobby {};
struct LeaveLobby {};
// Each of the next three is answered by a `RoomState` or a `RoomRefusal`.
struct CreateRoom {
    std::string name;
    RoomSettings settings;
    static auto Fields(auto& self) { return std::tie(self.name, self.settings); }
};
struct JoinRoom {
    std::string name;
    bool rejoin = false;  // the account's own inactive seat
    static auto Fields(auto& self) { return std::tie(self.name, self.rejoin); }
};
struct JoinRandomRoom {
    std::vector<Property> expected;
    static auto Fields(auto& self) { return std::tie(self.expected); }
};
struct LeaveRoom {
    bool becomeInactive = false;
    static auto Fields(auto& self) { return std::tie(self.becomeInactive); }
};
struct SetRoomOpen {
    bool open = true;
    static auto Fields(auto& self) { return std::tie(self.open); }
};
struct SetNickname {
    std::string nickname;
    static auto Fields(auto& self) { return std::tie(self.nickname); }
};
struct RaiseEvent {
    std::int64_t code = 0;
    Values content;
    std::int64_t receivers = 0;
    std::int64_t caching = 0;
    static auto Fields(auto& self) { return std::tie(self.code, self.content, self.receivers, self.caching); }
};
struct CallRemote {
    std::int64_t viewId = 0;
    std::string method;
    Values arguments;
    std::int64_t receivers = 0;
    bool buffered = false;
    static auto Fields(auto& self) {
        return std::tie(self.viewId, self.method, self.arguments, self.receivers, self.buffered);
    }
};
// The view id is the creator's: its actor number times 1000, plus 1 to 999.
struct CreateObject {
    std::int64_t viewId = 0;
    std::string path;
    double x = 0, y = 0, rotation = 0;
    static auto Fields(auto& self) { return std::tie(self.viewId, self.path, self.x, self.y, self.rotation); }
};
struct DestroyObject {
    std::int64_t viewId = 0;
    static auto Fields(auto& self) { return std::tie(self.viewId); }
};
struct LoadRoomScene {
    std::string scene;
    static auto Fields(auto& self) { return std::tie(self.scene); }
};

// --- Answers

struct Actor {
    std::int64_t number = 0;
    std::string nickname;
    std::string userId;
    bool inactive = false;
    static auto Fields(auto& self) { return std::tie(self.number, self.nickname, self.userId, self.inactive); }
};
struct RoomState {
    std::string name;
    RoomSettings settings;
    std::vector<Actor> actors;
    std::int64_t localActor = 0;
    std::int64_t masterActor = 0;
    std::string scene;  // the master client's, when it has loaded one for the room
    static auto Fields(auto& self) {
        return std::tie(self.name, self.settings, self.actors, self.localActor, self.masterActor, self.scene);
    }
};
// The codes of a `RoomRefusal`. The game's rooms name them in platform/rooms.h, which its client checks against these.
namespace room_codes {
inline constexpr std::int64_t kNoMatchFound = 32760;
inline constexpr std::int64_t kGameFull = 32765;
inline constexpr std::int64_t kGameClosed = 32764;
inline constexpr std::int64_t kGameDoesNotExist = 32758;
inline constexpr std::int64_t kGameIdAlreadyExists = 32766;
inline constexpr std::int64_t kJoinFailedFoundActiveJoiner = 32746;
inline constexpr std::int64_t kOperationNotAllowed = -3;
}  // namespace room_codes

struct RoomRefusal {
    std::int64_t code = 0;  // of room_codes
    std::string message;
    static auto Fields(auto& self) { return std::tie(self.code, self.message); }
};

// What the service tells a game that has entered, on the stream of its `EnterRooms`.
struct Welcome {
    std::string region;
    static auto Fields(auto& self) { return std::tie(self.region); }
};
struct ListedRoom {
    std::string name;
    std::int64_t players = 0;
    std::int64_t maxPlayers = 0;
    bool open = true;
    std::vector<Property> properties;
    static auto Fields(auto& self) {
        return std::tie(self.name, self.players, self.maxPlayers, self.open, self.properties);
    }
};
struct RoomList {
    std::vector<ListedRoom> rooms;
    static auto Fields(auto& self) { return std::tie(self.rooms); }
};
struct ActorEntered {
    Actor actor;
    static auto Fields(auto& self) { return std::tie(self.actor); }
};
struct ActorLeft {
    std::int64_t number = 0;
    bool inactive = false;
    static auto Fields(auto& self) { return std::tie(self.number, self.inactive); }
};
struct MasterSwitched {
    std::int64_t number = 0;
    static auto Fields(auto& self) { return std::tie(self.number); }
};
struct EventNews {
    std::int64_t sender = 0;
    std::int64_t code = 0;
    Values content;
    bool fromMaster = false;  // the sender was the master client when the room passed the event on
    static auto Fields(auto& self) { return std::tie(self.sender, self.code, self.content, self.fromMaster); }
};
struct RemoteCallNews {
    std::int64_t sender = 0;
    std::int64_t viewId = 0;
    std::string method;
    Values arguments;
    static auto Fields(auto& self) { return std::tie(self.sender, self.viewId, self.method, self.arguments); }
};
struct ObjectCreated {
    std::int64_t owner = 0;
    CreateObject object;
    static auto Fields(auto& self) { return std::tie(self.owner, self.object); }
};
struct ObjectDestroyed {
    std::int64_t viewId = 0;
    static auto Fields(auto& self) { return std::tie(self.viewId); }
};
struct RoomChanged {
    bool open = true;
    std::string scene;
    static auto Fields(auto& self) { return std::tie(self.open, self.scene); }
};
// A room left by the service's own decision.
struct RoomClosed {
    std::string reason;
    static auto Fields(auto& self) { return std::tie(self.reason); }
};
using RoomNews = std::variant<Welcome, RoomList, ActorEntered, ActorLeft, MasterSwitched, EventNews, RemoteCallNews,
                              ObjectCreated, ObjectDestroyed, RoomChanged, RoomClosed>;

}  // namespace wire
