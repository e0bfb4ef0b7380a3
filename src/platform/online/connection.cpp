/*
 * Queues requests, sends them over one link at a time and leads answers back to their callbacks by
 * id. `BeginFrame` delivers refusals, receives or dials, and gives up calls that have waited too
 * long; `EndFrame` sends what may go. A new link starts with a `Hello` and, after a sign-in, the
 * stored proof, and calls wait for the answers they need. `Drop` ends a link and sorts its calls
 * into those to send again and those to refuse.
 */
#include "platform/online/connection.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/per_engine.h"
#include "wire/codec.h"

namespace {

using BackendLink::Trouble;
using Cause = wire::Refusal::Cause;

// The id of the requests that the connection makes for itself.
constexpr std::int64_t kOwnId = 0;
constexpr double kPatienceSeconds = 6;
constexpr double kShortestPause = 0.25;
constexpr double kLongestPause = 4;
// A link that lived this long worked, and its loss starts the pauses afresh.
constexpr double kSoundLinkSeconds = 2;

// The kinds listed here may go as soon as the link has answered; the others wait until it is
// signed in.
bool NeedsSession(const wire::Ask& ask) {
    return !std::holds_alternative<wire::Prove>(ask) && !std::holds_alternative<wire::SignIn>(ask) &&
           !std::holds_alternative<wire::SignInAs>(ask) && !std::holds_alternative<wire::FetchConfig>(ask);
}

Trouble TroubleOf(const wire::Refusal& refusal) {
    return refusal.cause == Cause::storage ? Trouble::storage : Trouble::refused;
}

}  // namespace

Trouble BackendLink::CurrentTrouble() {
    return PerEngine<Connection>().trouble;
}

std::filesystem::path FolderFor(const wire::Endpoint& endpoint) {
    const auto folder = Engine::Current().Options().dataDir / "servers" / endpoint.Name();
    create_directories(folder);
    return folder;
}

Connection::Connection() {
    const auto& open = Engine::Current().Options().openBackend;
    if (open) endpoint_ = open();
    // Without an endpoint nothing is ever dialled, and patient calls fail once their patience runs
    // out.
    if (!endpoint_) trouble = Trouble::unreachable;
}

wire::Ask& Connection::Place(Call call) {
    // Ids start at 1, clear of `kOwnId`. A list keeps the returned reference valid while other
    // calls come and go.
    return calls_.emplace_back(Pending{std::move(call), ++lastId_}).ask;
}

void Connection::PlaceFirst(Call call) {
    calls_.push_front({std::move(call), ++lastId_});
}

void Connection::Refuse(Call call, const std::string& reason) {
    refused_.emplace_back(std::move(call), wire::Refusal{Cause::denied, reason});
}

void Connection::KeepSession(wire::Ask proof) {
    proof_ = std::move(proof);
    line_.signedIn = true;
}

void Connection::SetUnplugged(bool unplugged) {
    unplugged_ = unplugged;
    if (unplugged) Drop(Trouble::unreachable, "the network is down");
    // `Drop` has just set a pause; clearing it lets the first frame after plugging in dial at
    // once.
    pause_ = untilDial_ = 0;
}

void Connection::BeginFrame() {
    const double seconds = Time::UnscaledDeltaTime();
    // The list is emptied before the walk, so a refusal that a callback causes is added for the
    // next frame and does not disturb the loop.
    for (const auto& [call, refusal] : std::exchange(refused_, {})) call.onAnswer(refusal);
    if (endpoint_) endpoint_->Advance(seconds);
    if (line_.link) {
        line_.age += seconds;
        line_.silence += seconds;
        line_.sinceHello += seconds;
        ReceiveAll();
    } else if (endpoint_ && !unplugged_ && (untilDial_ -= seconds) <= 0) {
        Dial();
    }
    GiveUpOverdue(seconds);
}

void Connection::EndFrame() {
    for (auto call = calls_.begin(); call != calls_.end();) call = Tend(*call) ? std::next(call) : calls_.erase(call);
    if (line_.link && line_.sinceHello >= wire::kHeartbeatSeconds) {
        line_.sinceHello = 0;
        SendOwn(wire::Hello{});
    }
}

void Connection::Dial() {
    line_.link = endpoint_->Connect();
    SendOwn(wire::Hello{});
    if (proof_) SendOwn(*proof_);
}

void Connection::SendOwn(wire::Ask ask) {
    line_.link->Send(wire::Encode(wire::Request{kOwnId, std::move(ask)}));
}

bool Connection::Tend(Pending& call) {
    if (call.kind == Kind::standing && !call.owner) {
        // `sent` holds only while there is a link, since `Drop` clears it, so there is one to send
        // on here.
        if (call.sent) SendOwn(wire::StopListening{call.id});
        return false;
    }
    if (call.sent || !(NeedsSession(call.ask) ? line_.signedIn : line_.answered)) return true;
    try {
        line_.link->Send(wire::Encode(wire::Request{call.id, call.ask}));
        call.sent = true;
    } catch (const wire::Malformed& error) {
        Refuse(std::move(call), error.what());
        return false;
    }
    return true;
}

void Connection::ReceiveAll() {
    // Handling a message can drop the link, so it is tested before each `Receive`.
    while (line_.link) {
        const auto message = line_.link->Receive();
        if (!message) break;
        line_.silence = 0;
        wire::Reply reply;
        try {
            reply = wire::Decode<wire::Reply>(*message);
        } catch (const wire::Malformed& error) {
            return Drop(Trouble::refused, Text("its answer is malformed: ", error.what()));
        }
        reply.id == kOwnId ? TakeOwnAnswer(reply.answer) : TakeAnswer(reply);
    }
    if (!line_.link) return;
    // Failure and silence are judged after the waiting messages, so answers that came in before
    // the link failed still count.
    if (const auto failure = line_.link->Failed()) {
        Drop(failure->untrusted ? Trouble::untrusted : Trouble::unreachable, failure->reason);
    } else if (line_.silence > wire::kSilenceSeconds) {
        Drop(Trouble::unreachable, "it does not answer", true);
    }
}

void Connection::TakeOwnAnswer(const wire::Answer& answer) {
    if (const auto* refusal = std::get_if<wire::Refusal>(&answer)) return Drop(TroubleOf(*refusal), refusal->reason);
    // Signing in again by `Prove` takes two steps: it brings a code, and `SignIn` with that code
    // brings the `Player` that marks the link as signed in. `SignInAs` brings the `Player`
    // directly.
    if (const auto* proven = std::get_if<wire::Proven>(&answer)) SendOwn(wire::SignIn{proven->code});
    if (std::holds_alternative<wire::Player>(answer)) line_.signedIn = true;
    if (std::exchange(line_.answered, true)) return;
    if (trouble == Trouble::unreachable || trouble == Trouble::untrusted) {
        Log::Info("The backend is in reach");
        trouble = Trouble::none;
    }
}

void Connection::TakeAnswer(const wire::Reply& reply) {
    const auto call = std::ranges::find(calls_, reply.id, &Pending::id);
    // Answers can still arrive for a listener that `Tend` has already removed.
    if (call == calls_.end() || !call->sent) return;
    const auto* refusal = std::get_if<wire::Refusal>(&reply.answer);
    const bool hangUp = refusal && (refusal->cause == Cause::storage || call->kind == Kind::lasting);
    // These calls stay queued through the drop and go out again on the next link; their callback
    // does not hear of this refusal.
    if (hangUp && (call->kind == Kind::lasting || call->kind == Kind::standing)) {
        return Drop(TroubleOf(*refusal), refusal->reason);
    }

    // The callback is copied because erasing destroys the call. Erasing comes before `Drop`, which
    // would otherwise queue a second refusal for a `once` or `stream` call.
    const auto onAnswer = call->onAnswer;
    const bool again = call->kind == Kind::standing || call->kind == Kind::stream;
    if (refusal || !again) calls_.erase(call);
    if (hangUp) {
        Drop(Trouble::storage, refusal->reason);
    } else if (refusal && refusal->cause != Cause::nameWanted) {
        Log::Warning("The backend refuses: ", refusal->reason);
        trouble = Trouble::refused;
    } else {
        trouble = Trouble::none;
    }
    onAnswer(reply.answer);
}

void Connection::Drop(Trouble cause, const std::string& reason, bool silent) {
    lostToSilence_ = silent;
    // The same trouble twice running is logged for debugging only, so a long outage does not warn
    // at every attempt.
    Log::At(std::exchange(trouble, cause) == cause ? Log::Level::debug : Log::Level::warning,
            "No link to the backend: ", reason);
    if (line_.answered && line_.age > kSoundLinkSeconds) pause_ = 0;
    // From zero the pauses run 0.25, 0.5, 1, 2 and then 4 seconds each time.
    untilDial_ = pause_ = std::clamp(2 * pause_, kShortestPause, kLongestPause);
    line_ = {};
    // Unsent `once` and `stream` calls stay queued. A `patient` call that was sent goes out again,
    // so the backend can receive the same request twice.
    calls_.remove_if([this](const Pending& call) {
        const bool lost = call.sent && (call.kind == Kind::once || call.kind == Kind::stream);
        if (lost) refused_.emplace_back(call, wire::Refusal{Cause::unanswered, "the link to the backend was lost"});
        return lost;
    });
    for (Pending& call : calls_) call.sent = false;
}

void Connection::GiveUpOverdue(double seconds) {
    for (auto call = calls_.begin(); call != calls_.end();) {
        const bool mortal = call->kind == Kind::patient || call->kind == Kind::once || call->kind == Kind::stream;
        // Only time spent unsent counts, and it adds up across links: a patient call that waited 4
        // seconds, was sent and then lost its link has 2 left.
        if (!mortal || call->sent || (call->waited += seconds) < kPatienceSeconds) {
            ++call;
            continue;
        }
        const auto* reason = line_.answered && !proof_ ? "nobody is signed in" : "the backend is out of reach";
        refused_.emplace_back(std::move(*call), wire::Refusal{Cause::unanswered, reason});
        call = calls_.erase(call);
    }
}
