#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/built_in_backend.h"

// A game's link to a built-in backend, signed in as the account of the test's naming, that says what the test likes
// and writes down what the room service tells it.
class RoomGuest {
public:
    // Enters the room service unless told not to. With no user id it does not even sign in.
    RoomGuest(backend::BuiltInBackend& backend, const std::string& userId, bool enter = true);
    RoomGuest(const RoomGuest&) = delete;
    RoomGuest& operator=(const RoomGuest&) = delete;
    ~RoomGuest() { Cut(); }

    // Waits for the answer. Throws when news of the link come ahead of it.
    wire::Answer Ask(wire::Ask ask);
    // The reason of a `Refusal` or the message of a `RoomRefusal`; empty for any other answer.
    std::string Refusal(wire::Ask ask);
    // Of the `RoomRefusal` it gets; 0 when it gets a `RoomState`.
    std::int64_t JoinCode(wire::Ask ask);
    // Throws unless seated.
    wire::RoomState Join(wire::Ask ask);

    // What the stream brought since the last call, one line a message: "event 4 from 1 [b3 s-2]", "left 2".
    std::vector<std::string> Heard();
    // The link ends, as when the game is gone.
    void Cut();

private:
    void Take();

    backend::BuiltInBackend& backend_;
    std::shared_ptr<wire::Pipe> pipe_;
    std::int64_t requests_ = 0;
    std::int64_t stream_ = 0;
    struct Answered {
        wire::Answer answer;
        std::size_t heardBefore = 0;
    };
    std::map<std::int64_t, Answered> answers_;  // by request
    std::vector<std::string> heard_;
};

std::string Describe(const wire::RoomNews& news);
// The reason of a `Refusal` or the message of a `RoomRefusal`; empty for any other answer.
std::string ReasonOf(const wire::Answer& answer);
