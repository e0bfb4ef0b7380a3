/*
 * Keeps the connections and the rooms, and hands each request to the room that its link is in.
 * Enter gives out the link that later calls name, and a room's news comes back through Post to
 * that link's stream. Changes to visible rooms only mark the list as changed, and AnnounceList
 * then sends it once to the lobby when the work is done. The rooms' deadlines are gathered by
 * Remind into the earliest one, at which Expire must be called. Rooms are held by pointer in
 * byAge_ and in the entrants, so both must let go of a room before it is erased.
 */
#include "backend/rooms/room_service.h"

#include <algorithm>

#include "backend/rooms/room_rules.h"

namespace backend {

using namespace room_rules;

namespace {

// Extra properties do not matter: a room with a map and a mode matches a request for that map
// alone, and an empty request matches any room.
bool Holds(const std::vector<wire::Property>& properties, const std::vector<wire::Property>& expected) {
    return std::ranges::all_of(
        expected, [&](const wire::Property& pair) { return std::ranges::find(properties, pair) != properties.end(); });
}

}  // namespace

RoomService::RoomService(std::string region, Clock now) : region_(std::move(region)), now_(std::move(now)) {}

RoomService::Link RoomService::Enter(const wire::Player& player, const std::string& nickname, Stream stream) {
    const Link link = nextLink_++;
    entrants_[link] = {player, nickname, std::move(stream)};
    return link;
}

std::optional<wire::Refusal> RoomService::Throttle(Link link) {
    // The handlers do not ask for this themselves, so the caller must, before it hands a request
    // on. A refused request spends nothing.
    if (entrants_.at(link).budget.Spend(now_())) return std::nullopt;
    return Refused("too many requests: at most " + std::to_string(static_cast<int>(wire::kRoomRequestsPerSecond)) +
                   " a second");
}

void RoomService::End(Link link) {
    const auto entrant = entrants_.find(link);
    if (entrant == entrants_.end()) return;
    // From here on Post drops whatever is meant for this link.
    entrant->second.stream = nullptr;
    // Leaves as inactive, so that a player whose connection broke can rejoin if the room holds
    // seats.
    if (entrant->second.room) Leave(entrant->second, true);
    entrants_.erase(entrant);
    lobby_.erase(link);
    AnnounceList();
}

// News for a link that has ended is dropped without an error.
void RoomService::Post(Link link, wire::RoomNews news) {
    const auto entrant = entrants_.find(link);
    if (entrant != entrants_.end() && entrant->second.stream) entrant->second.stream(std::move(news));
}

// --- The lobby

wire::Answer RoomService::Handle(Link link, const wire::JoinLobby&) {
    Entrant& entrant = entrants_.at(link);
    if (entrant.room) return Refused("a player in a room is not in the lobby");
    lobby_.insert(link);
    SendList(link);
    return wire::Done{};
}

wire::Answer RoomService::Handle(Link link, const wire::LeaveLobby&) {
    lobby_.erase(link);
    return wire::Done{};
}

void RoomService::SendList(Link link) {
    wire::RoomList list;
    for (const Room* room : byAge_) {
        // Hidden rooms are left out of the list and of random joining, but can still be joined by
        // name.
        if (room->Settings().visible) list.rooms.push_back(room->Listing());
    }
    Post(link, std::move(list));
}

void RoomService::Relist(const Room& room) {
    if (room.Settings().visible) listChanged_ = true;
}

void RoomService::AnnounceList() {
    // Clears the mark as it reads it, so several changes in one request send one list, and a
    // request that changed nothing sends none.
    if (!std::exchange(listChanged_, false)) return;
    for (const Link link : lobby_) SendList(link);
}

// --- Joining

std::optional<wire::RoomRefusal> RoomService::ObjectionToJoining(const Entrant& entrant,
                                                                 const std::string& name) const {
    if (entrant.room) return wire::RoomRefusal{kOperationNotAllowed, "the player is in a room already"};
    if (auto objection = ObjectionToName(name, "the room's name"); !objection.empty()) {
        return wire::RoomRefusal{kOperationNotAllowed, objection};
    }
    return std::nullopt;
}

wire::Answer RoomService::Handle(Link link, const wire::CreateRoom& create) {
    Entrant& entrant = entrants_.at(link);
    // All refusals come before the room is made, so a refused request leaves nothing behind.
    if (auto objection = ObjectionToJoining(entrant, create.name)) return *objection;
    if (auto objection = ObjectionToSettings(create.settings); !objection.empty()) {
        return wire::RoomRefusal{kOperationNotAllowed, objection};
    }
    if (rooms_.contains(create.name)) return wire::RoomRefusal{kGameIdAlreadyExists, "a room has that name"};
    if (rooms_.size() >= wire::kMostRooms)
        return wire::RoomRefusal{kOperationNotAllowed, "the service is full of rooms"};

    // The pointers to the room need rooms_ to leave its elements where they are when others come
    // or go. The callback holds `this`, so the service must not move either.
    Room& room = rooms_
                     .try_emplace(create.name, create.name, create.settings,
                                  [this](Link to, wire::RoomNews news) { Post(to, std::move(news)); })
                     .first->second;
    byAge_.push_back(&room);
    return Seated(link, entrant, room, room.Admit(link, entrant.player.userId, entrant.nickname));
}

wire::Answer RoomService::Handle(Link link, const wire::JoinRoom& join) {
    Entrant& entrant = entrants_.at(link);
    if (auto objection = ObjectionToJoining(entrant, join.name)) return *objection;
    const auto found = rooms_.find(join.name);
    if (found == rooms_.end()) return wire::RoomRefusal{kGameDoesNotExist, "no room has that name"};
    Room& room = found->second;

    // Comes before the checks for closed and full: the seat is already counted among the players,
    // so its owner may return to a room that takes nobody new.
    if (join.rejoin) {
        Room::Seat* seat = room.SeatOf(entrant.player.userId);
        if (!seat) return wire::RoomRefusal{kJoinFailedFoundActiveJoiner, "that room keeps no seat for this player"};
        // A link that the service has not yet found silent has been given up by its game.
        if (seat->link) {
            Entrant& before = entrants_.at(*seat->link);
            // Without this, the old link's End would later make the actor leave, and take the seat
            // from the new link.
            before.room = nullptr;
            before.actor = 0;
            // Before Readmit, which overwrites the seat's link with the new one.
            Post(*seat->link, wire::RoomClosed{"the player has come back on another connection"});
        }
        return Seated(link, entrant, room, room.Readmit(*seat, link, entrant.nickname));
    }
    if (!room.Settings().open) return wire::RoomRefusal{kGameClosed, "the room is closed"};
    if (room.Full()) return wire::RoomRefusal{kGameFull, "the room is full"};
    return Seated(link, entrant, room, room.Admit(link, entrant.player.userId, entrant.nickname));
}

wire::Answer RoomService::Handle(Link link, const wire::JoinRandomRoom& join) {
    Entrant& entrant = entrants_.at(link);
    if (entrant.room) return wire::RoomRefusal{kOperationNotAllowed, "the player is in a room already"};
    if (auto objection = ObjectionToProperties(join.expected); !objection.empty()) {
        return wire::RoomRefusal{kOperationNotAllowed, objection};
    }
    // New rooms are added at the end of byAge_, so the oldest match is taken, and players gather
    // there before newer rooms fill.
    const auto match = std::ranges::find_if(byAge_, [&](const Room* room) {
        const wire::RoomSettings& settings = room->Settings();
        return settings.visible && settings.open && !room->Full() && Holds(settings.properties, join.expected);
    });
    if (match == byAge_.end()) return wire::RoomRefusal{kNoMatchFound, "no open room matches"};
    Room& room = **match;
    return Seated(link, entrant, room, room.Admit(link, entrant.player.userId, entrant.nickname));
}

wire::Answer RoomService::Seated(Link link, Entrant& entrant, Room& room, wire::RoomState state) {
    entrant.room = &room;
    entrant.actor = state.localActor;
    // Before AnnounceList, so that the player who has just joined is not sent the list.
    lobby_.erase(link);
    // The session holds its own link's news until it has answered.
    room.Replay(link);
    // The number of players is part of the listing, so each join changes it.
    Relist(room);
    AnnounceList();
    return state;
}

// --- Leaving

wire::Answer RoomService::Handle(Link link, const wire::LeaveRoom& leave) {
    Entrant& entrant = entrants_.at(link);
    if (!entrant.room) return Refused("the player is in no room");
    Leave(entrant, leave.becomeInactive);
    AnnounceList();
    return wire::Done{};
}

void RoomService::Leave(Entrant& entrant, bool becomeInactive) {
    // The entrant must be in a room. Its room is cleared here, before Review, which may destroy
    // the room and would leave the pointer dangling.
    Room& room = *std::exchange(entrant.room, nullptr);
    room.Leave(std::exchange(entrant.actor, 0), becomeInactive, now_());
    Relist(room);
    // Last, since `room` may no longer exist after it.
    Review(room);
}

void RoomService::Review(Room& room) {
    if (room.Over(now_())) {
        // While the room still exists, since Relist reads its settings.
        Relist(room);
        std::erase(byAge_, &room);
        // A copy, because Name gives a reference into the room that the erase destroys.
        const std::string name = room.Name();
        rooms_.erase(name);
    } else if (const auto due = room.NextDue()) {
        Remind(*due);
    }
}

void RoomService::Remind(std::int64_t due) {
    // Only an earlier deadline sets the alarm anew: with 5000 pending, 8000 is ignored and 3000
    // replaces it. Nothing is lost, since Expire goes through all rooms and Review reports their
    // next deadlines again.
    if (due_ && *due_ <= due) return;
    due_ = due;
    if (alarm_) alarm_(due);
}

void RoomService::Expire() {
    const std::int64_t now = now_();
    // A call before the deadline does nothing. One whose deadline no longer holds, because the
    // player came back, finds nothing to expire and only sets the next.
    if (!due_ || now < *due_) return;
    // Must be cleared before the loop, or Remind would take the past deadline for the earliest and
    // ignore the new ones.
    due_.reset();
    // Goes through a copy, because Review erases finished rooms from byAge_.
    for (Room* room : std::vector(byAge_)) {
        // This counts held seats too, and Expire only gives seats up, so a different number means
        // that the listing has changed.
        const std::int64_t before = room->Listing().players;
        room->Expire(now);
        if (room->Listing().players != before) Relist(*room);
        Review(*room);
    }
    AnnounceList();
}

// --- In a room

template <class Act>
wire::Answer RoomService::InRoom(Link link, Act act) {
    // The actor number comes from the entrant and not from the request, so a player can act only
    // as the seat it holds.
    const Entrant& entrant = entrants_.at(link);
    if (!entrant.room) return Refused("the player is in no room");
    return act(*entrant.room, entrant.actor);
}

wire::Answer RoomService::Handle(Link link, const wire::SetRoomOpen& open) {
    return InRoom(link, [&](Room& room, std::int64_t actor) -> wire::Answer {
        room.SetOpen(actor, open.open);
        Relist(room);
        AnnounceList();
        return wire::Done{};
    });
}

wire::Answer RoomService::Handle(Link link, const wire::SetNickname& name) {
    if (auto objection = ObjectionToNickname(name.nickname); !objection.empty()) return Refused(objection);
    Entrant& entrant = entrants_.at(link);
    // Kept even outside a room, for the next one the player joins.
    entrant.nickname = name.nickname;
    if (entrant.room) entrant.room->Rename(entrant.actor, name.nickname);
    return wire::Done{};
}

// This and the handlers below change nothing that a listing shows, so they do not announce the
// list.
wire::Answer RoomService::Handle(Link link, const wire::RaiseEvent& event) {
    return InRoom(link, [&](Room& room, std::int64_t actor) { return room.Raise(actor, event); });
}

wire::Answer RoomService::Handle(Link link, const wire::CallRemote& call) {
    return InRoom(link, [&](Room& room, std::int64_t actor) { return room.Call(actor, call); });
}

wire::Answer RoomService::Handle(Link link, const wire::CreateObject& object) {
    return InRoom(link, [&](Room& room, std::int64_t actor) { return room.Create(actor, object); });
}

wire::Answer RoomService::Handle(Link link, const wire::DestroyObject& destroy) {
    return InRoom(link, [&](Room& room, std::int64_t actor) { return room.Destroy(actor, destroy); });
}

wire::Answer RoomService::Handle(Link link, const wire::LoadRoomScene& load) {
    return InRoom(link, [&](Room& room, std::int64_t actor) { return room.LoadScene(actor, load); });
}

}  // namespace backend
