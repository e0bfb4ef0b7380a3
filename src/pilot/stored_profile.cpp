/*
 * Reads the player's node from the backend itself, over a link opened for this one read, instead
 * of from the game's own copy. It proves who the player is, signs in if asked to, then reads, each
 * step waiting for the answer before.
 */
#include "pilot/stored_profile.h"

#include <thread>

#include "backend/built_in_endpoint.h"
#include "pilot/driver.h"
#include "platform/online/account.h"
#include "platform/online/connection.h"
#include "platform/per_engine.h"
#include "wire/codec.h"

namespace {

using namespace std::chrono_literals;

// Runs no game frames while it polls. Requests go one at a time, so they can all carry the same
// number.
wire::Answer Exchange(wire::Link& link, wire::Ask ask) {
    link.Send(wire::Encode(wire::Request{1, std::move(ask)}));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        // Looked at before the failure, so a reply that came in before the link broke still
        // counts.
        if (const auto message = link.Receive()) return wire::Decode<wire::Reply>(*message).answer;
        if (const auto failure = link.Failed()) throw DriverError(failure->reason);
        std::this_thread::sleep_for(1ms);
    }
    throw DriverError("the backend does not answer");
}

template <class Expected>
Expected As(const wire::Answer& answer) {
    if (const auto* expected = std::get_if<Expected>(&answer)) return *expected;
    const auto* refusal = std::get_if<wire::Refusal>(&answer);
    throw DriverError(refusal ? refusal->reason : "the backend's answer is of the wrong kind");
}

}  // namespace

DataNode StoredProfile() {
    const auto& connection = PerEngine<Connection>();
    if (!connection.Endpoint()) throw DriverError("this game has no backend");
    auto* builtIn = dynamic_cast<backend::BuiltInEndpoint*>(connection.Endpoint());
    const auto link = builtIn ? builtIn->ConnectAside() : connection.Endpoint()->Connect();

    wire::Answer answer = Exchange(*link, connection.Proof().value_or(PerEngine<Account>().Proof()));
    const auto* refusal = std::get_if<wire::Refusal>(&answer);
    if (refusal && refusal->cause == wire::Refusal::Cause::nameWanted) {
        // An account still without a name is not an error: it reads as the first profile, or as an
        // empty node from a server.
        return builtIn ? builtIn->FirstProfile() : DataNode();
    }
    // Some proofs yield a code to sign in with, others the player directly. The code is used
    // before the assignment replaces the answer it lies in.
    if (const auto* proven = std::get_if<wire::Proven>(&answer)) answer = Exchange(*link, wire::SignIn{proven->code});
    // Any other refusal ends up in As, which throws its reason.
    return As<DataNode>(Exchange(*link, wire::Read{{backend::kUsersKey, As<wire::Player>(answer).userId}}));
}
