#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// One connection of the load program: whole messages each way over TLS, each behind its length. It belongs to one
// thread of its `Loops`, and is called on that thread alone.
class LoadLink {
public:
    virtual ~LoadLink() = default;

    virtual void Send(std::string message) = 0;
    // Calls `tick` after `first`, then every `period`, until the link ends. A late tick is followed by the ones it
    // held up, so that the rate holds.
    virtual void Every(std::chrono::nanoseconds first, std::chrono::nanoseconds period, std::function<void()> tick) = 0;
    // Hangs up after what has been sent. The link ends without a failure.
    virtual void Close() = 0;
};

// What a link tells its owner, on the link's thread.
struct LinkHandlers {
    std::function<void(LoadLink&)> opened;  // after the handshake; the link lives until it fails or is closed
    std::function<void(std::string)> received;
    std::function<void(const std::string& reason)> failed;
};

// A few threads, each with an event loop of its own, that carry many links to a port of the loopback.
class Loops {
public:
    // `groups`: the key exchanges that its links offer, in OpenSSL's words, or empty for the system's choice.
    Loops(int threads, const std::string& groups);
    Loops(const Loops&) = delete;
    Loops& operator=(const Loops&) = delete;
    // Stops the threads. The links still open are dropped, and say nothing more.
    ~Loops();

    // From any thread. The link belongs to thread `thread % threads`.
    void Connect(std::uint16_t port, std::size_t thread, LinkHandlers handlers);

private:
    struct Inside;
    std::unique_ptr<Inside> inside_;
};
