#pragma once

#include <functional>
#include <map>
#include <memory>

#include "faults.h"
#include "loops.h"
#include "wire/messages.h"

// A game in the load: a new account on a link of its own, which asks what a game asks and says `Hello` every second.
// Once joined it is called on its link's thread alone, and it lives at least as long as the link.
class Player : public std::enable_shared_from_this<Player> {
public:
    using Then = std::function<void(const wire::Answer&)>;
    using Ears = std::function<void(const wire::RoomNews&)>;

    Player(std::string name, Faults& faults);

    // Connects on that thread of `loops`, makes the account, signs in, enters the room service when `enterRooms`, and
    // then calls `ready`.
    void Join(Loops& loops, std::uint16_t port, std::size_t thread, bool enterRooms, std::function<void()> ready);

    // Any refusal is a fault; `then` gets every other answer.
    void Ask(wire::Ask ask, Then then = nullptr);
    // `then` gets refusals too.
    void Try(wire::Ask ask, Then then);
    // Hears the news of the room service from now on.
    void Listen(Ears ears) { ears_ = std::move(ears); }
    // Until the link ends.
    void Every(std::chrono::nanoseconds first, std::chrono::nanoseconds period, std::function<void()> tick);
    void Leave();
    void Fault(const std::string& what);

    const std::string& Name() const { return name_; }

private:
    void Hear(std::string_view message);
    void SignUp(bool enterRooms, std::function<void()> ready);

    const std::string name_;
    Faults& faults_;
    LoadLink* link_ = nullptr;  // while open
    std::int64_t requests_ = 0;
    struct Waiting {
        Then then;
        bool refusalsToo = false;
    };

    void Send(wire::Ask ask, Waiting waiting);

    std::map<std::int64_t, Waiting> waiting_;
    std::int64_t stream_ = 0;  // the request that entered the room service
    Ears ears_;
};
