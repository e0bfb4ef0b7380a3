#pragma once

#include <functional>
#include <optional>

#include "backend/rooms/room_cache.h"
#include "wire/messages.h"

namespace backend {

// One room of the room service: its seats, its master client, its scene and its cache, and what its players say to
// each other. Links are the service's numbers for the connections in the room.
class Room {
public:
    using Link = std::int64_t;
    using Post = std::function<void(Link, wire::RoomNews)>;

    struct Seat {
        wire::Actor actor;
        std::optional<Link> link;         // none while inactive
        std::optional<std::int64_t> due;  // when an inactive seat is given up
    };

    Room(std::string name, wire::RoomSettings settings, Post post);

    const std::string& Name() const { return name_; }
    const wire::RoomSettings& Settings() const { return settings_; }
    wire::ListedRoom Listing() const;
    bool Full() const;
    // The seat that this account keeps, active or not.
    Seat* SeatOf(const std::string& userId);

    // Each answers with the room as the joiner sees it, and gives the newcomer the cache after that answer.
    wire::RoomState Admit(Link link, const std::string& userId, const std::string& nickname);
    // Also a seat that is active on another link: that link is then out of the room.
    wire::RoomState Readmit(Seat& seat, Link link, const std::string& nickname);
    // The cache, then the scene, on the link's stream.
    void Replay(Link link) const;
    // For good, or keeping the seat when the room's time-to-live allows.
    void Leave(std::int64_t actor, bool becomeInactive, std::int64_t now);
    // The seats whose time has run out.
    void Expire(std::int64_t now);
    // Has no active actor, and its time is up.
    bool Over(std::int64_t now) const;
    std::optional<std::int64_t> NextDue() const;

    void Rename(std::int64_t actor, const std::string& nickname);
    wire::Answer Raise(std::int64_t sender, const wire::RaiseEvent& event);
    wire::Answer Call(std::int64_t sender, const wire::CallRemote& call);
    wire::Answer Create(std::int64_t owner, const wire::CreateObject& object);
    wire::Answer Destroy(std::int64_t actor, const wire::DestroyObject& destroy);
    wire::Answer LoadScene(std::int64_t actor, const wire::LoadRoomScene& load);
    void SetOpen(std::int64_t actor, bool open);

private:
    // Adds it to the cache unless the cache is full.
    bool Keep(const RoomCache::Item& item);
    static wire::Answer NotKept();
    Seat* Find(std::int64_t actor);
    wire::RoomState StateFor(std::int64_t actor) const;
    bool AnyActive() const;
    // To every active actor but `except`. The last receiver takes the news itself, the others a copy.
    void Tell(wire::RoomNews news, std::int64_t except = 0) const;
    void TellOne(std::int64_t actor, wire::RoomNews news) const;
    void HandOverMaster();
    void Entered(const Seat& seat);

    const std::string name_;
    wire::RoomSettings settings_;
    Post post_;
    std::vector<Seat> seats_;  // in actor-number order
    std::int64_t nextActor_ = 1;
    std::int64_t master_ = 0;  // none while nobody is active
    std::string scene_;
    RoomCache cache_;
    std::optional<std::int64_t> emptyDue_;
};

}  // namespace backend
