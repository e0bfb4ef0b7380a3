#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "backend/rooms/rate_budget.h"
#include "backend/rooms/room.h"
#include "backend/rooms/room_rules.h"
#include "wire/messages.h"

namespace backend {

// The room service of one backend: the links that have entered it, its lobby and its rooms. The rooms live in this
// process's memory alone, so that the backend is the players' region.
class RoomService {
public:
    using Link = Room::Link;
    using Stream = std::function<void(wire::RoomNews)>;
    using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch

    RoomService(std::string region, Clock now);
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    const std::string& Region() const { return region_; }

    // A link's news go to `stream` until it ends.
    Link Enter(const wire::Player& player, const std::string& nickname, Stream stream);
    // The link is closed, cut or silent.
    void End(Link link);

    // A refusal when the link has sent more requests than its budget allows; it is asked before each of the others.
    std::optional<wire::Refusal> Throttle(Link link);

    wire::Answer Handle(Link link, const wire::JoinLobby&);
    wire::Answer Handle(Link link, const wire::LeaveLobby&);
    wire::Answer Handle(Link link, const wire::CreateRoom& create);
    wire::Answer Handle(Link link, const wire::JoinRoom& join);
    wire::Answer Handle(Link link, const wire::JoinRandomRoom& join);
    wire::Answer Handle(Link link, const wire::LeaveRoom& leave);
    wire::Answer Handle(Link link, const wire::SetRoomOpen& open);
    wire::Answer Handle(Link link, const wire::SetNickname& name);
    wire::Answer Handle(Link link, const wire::RaiseEvent& event);
    wire::Answer Handle(Link link, const wire::CallRemote& call);
    wire::Answer Handle(Link link, const wire::CreateObject& object);
    wire::Answer Handle(Link link, const wire::DestroyObject& destroy);
    wire::Answer Handle(Link link, const wire::LoadRoomScene& load);

    // Gives up the seats and closes the rooms whose time has come.
    void Expire();
    // When `Expire` next has something to do.
    std::optional<std::int64_t> NextDue() const { return due_; }
    // Told that time whenever it comes sooner, for a host that no request wakes.
    void SetAlarm(std::function<void(std::int64_t)> alarm) { alarm_ = std::move(alarm); }

private:
    struct Entrant {
        wire::Player player;
        std::string nickname;
        Stream stream;
        Room* room = nullptr;
        std::int64_t actor = 0;
        RateBudget budget{wire::kRoomRequestsPerSecond, wire::kRoomRequestsAtOnce};
    };

    void Post(Link link, wire::RoomNews news);
    wire::Answer Seated(Link link, Entrant& entrant, Room& room, wire::RoomState state);
    // Why an entrant cannot join that room, if it cannot.
    std::optional<wire::RoomRefusal> ObjectionToJoining(const Entrant& entrant, const std::string& name) const;
    // Forwards a request that needs a room.
    template <class Act>
    wire::Answer InRoom(Link link, Act act);
    void Leave(Entrant& entrant, bool becomeInactive);
    // Closes it when its time has come, else keeps the alarm in time for it.
    void Review(Room& room);
    void Remind(std::int64_t due);
    void SendList(Link link);
    // Has the lobby told when that room is listed.
    void Relist(const Room& room);
    void AnnounceList();

    const std::string region_;
    const Clock now_;
    std::function<void(std::int64_t)> alarm_;
    std::unordered_map<Link, Entrant> entrants_;
    std::set<Link> lobby_;  // of the entrants, those that hear the list of rooms
    Link nextLink_ = 1;
    std::map<std::string, Room> rooms_;
    std::vector<Room*> byAge_;  // the rooms in order of creation
    std::optional<std::int64_t> due_;
    bool listChanged_ = false;
};

}  // namespace backend
