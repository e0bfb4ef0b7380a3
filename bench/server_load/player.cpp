/*
 * Plays one account over one link. Each request gets the next id and leaves its callback in a map
 * under it, where Hear finds it when the reply comes. Signing up is a chain of such requests, each
 * sent from the callback of the one before. Room news comes under the id of the request that
 * entered the room service, once that request itself has been answered.
 */
#include "player.h"

#include "wire/codec.h"
#include "wire/secrets.h"

namespace {

constexpr auto kHeartbeat =
    std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(wire::kHeartbeatSeconds));

std::optional<std::string> Refusal(const wire::Answer& answer) {
    if (const auto* refusal = std::get_if<wire::Refusal>(&answer)) return refusal->reason;
    if (const auto* refusal = std::get_if<wire::RoomRefusal>(&answer)) return refusal->message;
    return std::nullopt;
}

}  // namespace

Player::Player(std::string name, Faults& faults) : name_(std::move(name)), faults_(faults) {}

void Player::Join(Loops& loops, std::uint16_t port, std::size_t thread, bool enterRooms, std::function<void()> ready) {
    const auto self = shared_from_this();
    // The handlers hold the player, which keeps it alive as long as the link keeps them. `link_`
    // is set before anything else, since Every and Send do nothing without it.
    loops.Connect(port, thread,
                  {.opened =
                       [self, enterRooms, ready = std::move(ready)](LoadLink& link) {
                           self->link_ = &link;
                           self->Every(kHeartbeat, kHeartbeat, [self] { self->Ask(wire::Hello{}); });
                           self->SignUp(enterRooms, ready);
                       },
                   .received = [self](std::string message) { self->Hear(message); },
                   .failed =
                       [self](const std::string& reason) {
                           // The link may be gone after this call, so the pointer is dropped
                           // first, and later requests are silently skipped.
                           self->link_ = nullptr;
                           self->Fault("a link failed: " + reason);
                       }});
}

void Player::SignUp(bool enterRooms, std::function<void()> ready) {
    const auto signedIn = [this, enterRooms, ready](const wire::Answer&) {
        if (!enterRooms) return ready();
        Ask(wire::EnterRooms{name_}, [ready](const wire::Answer&) { ready(); });
    };
    // Fresh random digits are proven for a code, and the code signs in. The callbacks hold a bare
    // `this` because they wait in the player's own map, where a shared pointer would keep the
    // player alive through itself.
    Ask(wire::Prove{wire::RandomDigits(wire::kSecretDigits), name_}, [this, signedIn](const wire::Answer& answer) {
        const auto* proven = std::get_if<wire::Proven>(&answer);
        proven ? Ask(wire::SignIn{proven->code}, signedIn) : Fault("proving the secret gets no code");
    });
}

void Player::Ask(wire::Ask ask, Then then) {
    Send(std::move(ask), {std::move(then)});
}

void Player::Try(wire::Ask ask, Then then) {
    Send(std::move(ask), {std::move(then), true});
}

void Player::Send(wire::Ask ask, Waiting waiting) {
    // Without a link the request is dropped, and its callback is never called.
    if (!link_) return;
    const std::int64_t id = ++requests_;
    if (std::holds_alternative<wire::EnterRooms>(ask)) stream_ = id;
    waiting_.emplace(id, std::move(waiting));
    link_->Send(wire::Encode(wire::Request{id, std::move(ask)}));
}

void Player::Every(std::chrono::nanoseconds first, std::chrono::nanoseconds period, std::function<void()> tick) {
    if (link_) link_->Every(first, period, std::move(tick));
}

void Player::Leave() {
    // Cleared before the closing, so a second Leave does nothing.
    if (link_) std::exchange(link_, nullptr)->Close();
}

void Player::Fault(const std::string& what) {
    faults_.Add(name_ + ": " + what);
}

void Player::Hear(std::string_view message) {
    wire::Reply reply;
    try {
        reply = wire::Decode<wire::Reply>(message);
    } catch (const wire::Malformed& error) {
        Fault(std::string("a reply cannot be read: ") + error.what());
        return Leave();
    }
    const auto waiting = waiting_.find(reply.id);
    if (waiting != waiting_.end()) {
        // Taken out of the map before it is called, because the callback may send requests that
        // change the map.
        const Waiting asked = std::move(waiting->second);
        waiting_.erase(waiting);
        const auto refusal = Refusal(reply.answer);
        // The callback is skipped, so a chain stops here: a player refused at SignIn never becomes
        // ready.
        if (refusal && !asked.refusalsToo) return Fault("refused: " + *refusal);
        if (asked.then) asked.then(reply.answer);
    } else if (reply.id == stream_ && std::holds_alternative<wire::RoomNews>(reply.answer)) {
        // News that comes before anyone listens is dropped, and is no fault.
        if (ears_) ears_(std::get<wire::RoomNews>(reply.answer));
    } else {
        Fault("an answer to no request");
    }
}
