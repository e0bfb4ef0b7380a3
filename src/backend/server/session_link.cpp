/*
 * Passes a session's replies and its closing to the connection's thread, and incoming messages to
 * the session.
 */
#include "backend/server/session_link.h"

namespace backend {

void SessionLink::Send(std::string message) {
    Tell(ToChannel::What::send, std::move(message));
}

void SessionLink::Close() {
    Tell(ToChannel::What::close);
}

void SessionLink::Receive(const std::optional<std::string>& message) {
    message ? session.Receive(*message) : session.RefuseUnread("the message is too large");
    // Signing in takes effect within `Receive`, so the connection is told right after that
    // message, and once.
    if (signedIn_ || !session.SignedIn()) return;
    signedIn_ = true;
    Tell(ToChannel::What::signedIn);
}

void ToSession::Deliver() {
    link->Receive(message);
}

}  // namespace backend
