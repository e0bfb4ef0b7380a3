/*
 * Runs one room: what its players send is checked, cached when later joiners need it too, and
 * posted to the links of the others. A seat with a link is active; one without is held for its
 * account until its due time, if it has one. When the master's seat goes, the role passes to
 * another active seat, and when no seat has a link, the empty room's time starts to run. The room
 * has no clock of its own: its owner passes the time in, and calls Expire and Over when NextDue
 * says.
 */
#include "backend/rooms/room.h"

#include <algorithm>

#include "backend/rooms/room_rules.h"

namespace backend {

namespace {

using room_rules::Refused;

// The numbers come from the wire, so the order matters, and a new choice must also raise the count
// that Raise and Call give to IsOneOf.
enum Receivers : std::int64_t { others, all, masterClient };
enum Caching : std::int64_t { doNotCache, addToRoomCache, removeFromRoomCache };

bool IsOneOf(std::int64_t choice, std::int64_t count) {
    return choice >= 0 && choice < count;
}

}  // namespace

Room::Room(std::string name, wire::RoomSettings settings, Post post)
    : name_(std::move(name)), settings_(std::move(settings)), post_(std::move(post)) {}

wire::ListedRoom Room::Listing() const {
    return {name_, static_cast<std::int64_t>(seats_.size()), settings_.maxPlayers, settings_.open,
            settings_.properties};
}

bool Room::Full() const {
    // Seats held for inactive players count too: with a maximum of 4, three active seats and one
    // inactive seat fill the room.
    return static_cast<std::int64_t>(seats_.size()) >= settings_.maxPlayers;
}

// The pointer goes into seats_, so it is good only until a seat is added or erased.
Room::Seat* Room::SeatOf(const std::string& userId) {
    const auto seat = std::ranges::find(seats_, userId, [](const Seat& seat) { return seat.actor.userId; });
    return seat == seats_.end() ? nullptr : &*seat;
}

Room::Seat* Room::Find(std::int64_t actor) {
    const auto seat = std::ranges::find(seats_, actor, [](const Seat& seat) { return seat.actor.number; });
    return seat == seats_.end() ? nullptr : &*seat;
}

wire::RoomState Room::Admit(Link link, const std::string& userId, const std::string& nickname) {
    // Numbers only go up, so appending keeps the seats in order, and a number in the cache never
    // comes to mean a later player.
    const Seat& seat = seats_.emplace_back(Seat{{nextActor_++, nickname, userId, false}, link, std::nullopt});
    // Before StateFor, since it may make the newcomer the master, and the state names the master.
    Entered(seat);
    return StateFor(seat.actor.number);
}

wire::RoomState Room::Readmit(Seat& seat, Link link, const std::string& nickname) {
    const bool wasInactive = seat.actor.inactive;
    seat.link = link;
    seat.due.reset();
    seat.actor.inactive = false;
    seat.actor.nickname = nickname;
    // A seat taken over from another link was never announced as left, so the others hear nothing.
    if (wasInactive) Entered(seat);
    return StateFor(seat.actor.number);
}

void Room::Entered(const Seat& seat) {
    emptyDue_.reset();
    // Actor numbers start at 1, so 0 can stand for no master.
    if (master_ == 0) master_ = seat.actor.number;
    Tell(wire::ActorEntered{seat.actor}, seat.actor.number);
}

wire::RoomState Room::StateFor(std::int64_t actor) const {
    wire::RoomState state{name_, settings_, {}, actor, master_, scene_};
    for (const Seat& seat : seats_) state.actors.push_back(seat.actor);
    return state;
}

void Room::Replay(Link link) const {
    for (const RoomCache::Item& item : cache_.Items()) {
        // The visit turns the item's own type into RoomNews, which is a different variant from the
        // cache's.
        post_(link, std::visit([](const auto& news) { return wire::RoomNews(news); }, item));
    }
    if (!scene_.empty()) post_(link, wire::RoomChanged{settings_.open, scene_});
}

void Room::Leave(std::int64_t actor, bool becomeInactive, std::int64_t now) {
    Seat* seat = Find(actor);
    if (!seat) return;
    // First of all, so that the news below skips the leaver, and neither AnyActive nor
    // HandOverMaster counts the seat.
    seat->link.reset();
    if (becomeInactive && settings_.playerTtlMs != 0) {
        seat->actor.inactive = true;
        // With a time-to-live of 60000, leaving at 5000 makes the seat due at 65000. A negative
        // one sets no due time, and the seat is held as long as the room lasts.
        if (settings_.playerTtlMs > 0) seat->due = now + settings_.playerTtlMs;
        Tell(wire::ActorLeft{actor, true});
    } else {
        std::erase_if(seats_, [&](const Seat& seat) { return seat.actor.number == actor; });
        if (settings_.cleanupCacheOnLeave) {
            // The others hear of each destroyed object before they hear that its owner has left.
            for (const std::int64_t viewId : cache_.RemoveActor(actor)) Tell(wire::ObjectDestroyed{viewId});
        }
        Tell(wire::ActorLeft{actor, false});
    }
    if (actor == master_) HandOverMaster();
    // A deadline already running is kept. If the last player leaves at 10000 with 60000 for the
    // empty room, it stays at 70000 even when a held seat expires at 40000 and comes through here
    // again.
    if (!AnyActive() && !emptyDue_) emptyDue_ = now + settings_.emptyRoomTtlMs;
}

void Room::HandOverMaster() {
    // The seats are in actor-number order, so the active player who has the lowest number takes
    // over.
    const auto active = std::ranges::find_if(seats_, [](const Seat& seat) { return seat.link.has_value(); });
    master_ = active == seats_.end() ? 0 : active->actor.number;
    if (master_ != 0) Tell(wire::MasterSwitched{master_});
}

void Room::Expire(std::int64_t now) {
    // Collected first, because Leave erases from seats_ and would break the loop over it.
    std::vector<std::int64_t> gone;
    for (const Seat& seat : seats_) {
        if (seat.due && *seat.due <= now) gone.push_back(seat.actor.number);
    }
    for (const std::int64_t actor : gone) Leave(actor, false, now);
}

bool Room::Over(std::int64_t now) const {
    return !AnyActive() && emptyDue_ && *emptyDue_ <= now;
}

std::optional<std::int64_t> Room::NextDue() const {
    // The empty room's deadline counts only while nobody is active; the earliest seat deadline may
    // still come before it.
    std::optional<std::int64_t> next = AnyActive() ? std::nullopt : emptyDue_;
    for (const Seat& seat : seats_) {
        if (seat.due && (!next || *seat.due < *next)) next = seat.due;
    }
    return next;
}

bool Room::AnyActive() const {
    return std::ranges::any_of(seats_, [](const Seat& seat) { return seat.link.has_value(); });
}

void Room::Tell(wire::RoomNews news, std::int64_t except) const {
    // Each receiver is posted to only when the next one is found, so the last can take the news by
    // move: of three, two get copies. `last` points into seats_, so post_ must not add or remove
    // seats.
    const Seat* last = nullptr;
    for (const Seat& seat : seats_) {
        if (!seat.link || seat.actor.number == except) continue;
        if (last) post_(*last->link, news);
        last = &seat;
    }
    if (last) post_(*last->link, std::move(news));
}

// Nobody hears it when the actor has no seat or is inactive.
void Room::TellOne(std::int64_t actor, wire::RoomNews news) const {
    for (const Seat& seat : seats_) {
        if (seat.link && seat.actor.number == actor) return post_(*seat.link, std::move(news));
    }
}

void Room::Rename(std::int64_t actor, const std::string& nickname) {
    // The others are not told; the name reaches those who get the room's state later.
    if (Seat* seat = Find(actor)) seat->actor.nickname = nickname;
}

bool Room::Keep(const RoomCache::Item& item) {
    if (cache_.Full()) return false;
    cache_.Add(item);
    return true;
}

// The players in the room still hear it, so that their games stay alike; only those who come back later miss it.
wire::Answer Room::NotKept() {
    return Refused("the room's cache is full: the players heard it, but it is not kept for those who come back");
}

wire::Answer Room::Raise(std::int64_t sender, const wire::RaiseEvent& event) {
    if (!IsOneOf(event.code, UINT8_MAX + 1)) return Refused("an event's code must be from 0 to 255");
    if (!IsOneOf(event.receivers, 3)) return Refused("the receivers must be 0, 1 or 2");
    if (!IsOneOf(event.caching, 3)) return Refused("the caching must be 0, 1 or 2");
    if (auto objection = room_rules::ObjectionToValues(event.content); !objection.empty()) return Refused(objection);
    // Removing sends nothing to anybody, whatever the receivers say, and is done even when no
    // cached event matches.
    if (event.caching == removeFromRoomCache) {
        cache_.RemoveEvents(event.code, event.content);
        return wire::Done{};
    }
    // Whether the sender was the master is fixed now, so a replay still says so after the role has
    // moved on.
    wire::EventNews news{sender, event.code, event.content, sender == master_};
    // Must come before the news is moved away below.
    const bool kept = event.caching != addToRoomCache || Keep(news);
    if (event.receivers == masterClient) {
        TellOne(master_, std::move(news));
    } else {
        // Excluding actor 0 excludes nobody, so with `all` the sender gets its own event back.
        Tell(std::move(news), event.receivers == others ? sender : 0);
    }
    return kept ? wire::Answer{wire::Done{}} : NotKept();
}

wire::Answer Room::Call(std::int64_t sender, const wire::CallRemote& call) {
    if (!IsOneOf(call.receivers, 3)) return Refused("the receivers must be 0, 1 or 2");
    // Ids 1 to 999 are in use without an object in the cache; a higher one must have been created
    // and not yet destroyed.
    const bool sceneView = call.viewId > 0 && call.viewId < room_rules::kViewsPerActor;
    if (!sceneView && !cache_.OwnerOf(call.viewId)) return Refused("no view has that id");
    for (auto objection :
         {room_rules::ObjectionToName(call.method, "the method"), room_rules::ObjectionToValues(call.arguments)}) {
        if (!objection.empty()) return Refused(objection);
    }
    wire::RemoteCallNews news{sender, call.viewId, call.method, call.arguments};
    const bool kept = !call.buffered || Keep(news);
    // The sender has run it already, unless it went to another master client.
    if (call.receivers != masterClient) {
        Tell(std::move(news), sender);
    } else if (master_ != sender) {
        TellOne(master_, std::move(news));
    }
    return kept ? wire::Answer{wire::Done{}} : NotKept();
}

wire::Answer Room::Create(std::int64_t owner, const wire::CreateObject& object) {
    // Each actor has its own block of ids: actor 2 may use 2001 to 2999, while 2000 is refused and
    // 3001 belongs to actor 3.
    const bool owners =
        object.viewId / room_rules::kViewsPerActor == owner && object.viewId % room_rules::kViewsPerActor != 0;
    if (object.viewId <= 0 || !owners) return Refused("that view id is not the creator's");
    if (cache_.OwnerOf(object.viewId)) return Refused("that view id is in use");
    for (auto objection : {room_rules::ObjectionToName(object.path, "the path"),
                           room_rules::ObjectionToNumber(object.x, "x"), room_rules::ObjectionToNumber(object.y, "y"),
                           room_rules::ObjectionToNumber(object.rotation, "the rotation")}) {
        if (!objection.empty()) return Refused(objection);
    }
    // Unlike an event, an object is not sent when it can't be kept: the cache is also where its
    // owner is recorded, and without that later calls on it and its destruction would be refused.
    if (cache_.Full()) return Refused("the room's cache is full");
    const wire::ObjectCreated news{owner, object};
    cache_.Add(news);
    Tell(news, owner);
    return wire::Done{};
}

wire::Answer Room::Destroy(std::int64_t actor, const wire::DestroyObject& destroy) {
    const auto owner = cache_.OwnerOf(destroy.viewId);
    if (!owner) return Refused("no object has that view id");
    // An object left behind by a player who is gone for good can be destroyed by the master alone.
    if (*owner != actor && actor != master_) return Refused("only its owner or the master client destroys an object");
    // Takes the buffered calls on the object along, so that nobody is replayed a call on an object
    // they never got.
    cache_.RemoveObject(destroy.viewId);
    Tell(wire::ObjectDestroyed{destroy.viewId}, actor);
    return wire::Done{};
}

wire::Answer Room::LoadScene(std::int64_t actor, const wire::LoadRoomScene& load) {
    if (actor != master_) return Refused("only the master client loads the room's scene");
    if (auto objection = room_rules::ObjectionToName(load.scene, "the scene"); !objection.empty()) {
        return Refused(objection);
    }
    scene_ = load.scene;
    Tell(wire::RoomChanged{settings_.open, scene_}, actor);
    return wire::Done{};
}

void Room::SetOpen(std::int64_t actor, bool open) {
    settings_.open = open;
    // RoomChanged carries both the open flag and the scene, so the scene goes along unchanged.
    Tell(wire::RoomChanged{open, scene_}, actor);
}

}  // namespace backend
