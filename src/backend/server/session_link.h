#pragma once

#include "backend/server/io_threads.h"
#include "backend/session.h"

namespace backend {

// A connection's session, on the relay thread, and its way to the connection on the connection's thread.
class SessionLink : public wire::Peer {
public:
    SessionLink(Backend& backend, std::weak_ptr<ServerChannel> channel, IoThread& thread)
        : channel_(std::move(channel)), thread_(thread), ended_(thread.ended), session(backend, *this) {}

    void Send(std::string message) override;
    void Close() override;
    // A whole message, or none when it was too large to read.
    void Receive(const std::optional<std::string>& message);

private:
    void Tell(ToChannel::What what, std::string message = {}) {
        if (!*ended_) thread_.toChannels.Give({channel_, what, std::move(message)});
    }

    const std::weak_ptr<ServerChannel> channel_;
    IoThread& thread_;
    const std::shared_ptr<const bool> ended_;  // the thread's
    bool signedIn_ = false;                    // as the connection was told

public:
    Session session;
};

}  // namespace backend
