#pragma once

#include <memory>
#include <optional>
#include <string>

namespace wire {

// A game's end of a connection. Messages arrive whole and in order until it fails; no call waits. Destroying it hangs
// up.
class Link {
public:
    struct Failure {
        std::string reason;
        bool untrusted = false;
    };

    virtual ~Link() = default;

    virtual void Send(std::string message) = 0;
    virtual std::optional<std::string> Receive() = 0;
    // Told only once all that came before it has been received.
    virtual std::optional<Failure> Failed() const = 0;
};

// Where a game finds its backend. It outlives its links.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    // Tells this backend from the others that a device knows. Safe as a file's name.
    virtual std::string Name() const = 0;
    virtual std::unique_ptr<Link> Connect() = 0;
    // Called as each of the game's frames begins.
    virtual void Advance(double seconds) = 0;
};

// The backend's end of a connection. Neither call comes back into the backend.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void Send(std::string message) = 0;
    // Hangs up after what has been sent. Nothing more is received.
    virtual void Close() = 0;
};

}  // namespace wire
