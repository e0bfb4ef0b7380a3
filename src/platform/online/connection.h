#pragma once

#include <filesystem>
#include <list>

#include "platform/backend_link.h"
#include "platform/task.h"
#include "wire/link.h"
#include "wire/messages.h"

// The game's line to its backend. It sends the calls of a frame in order at its end, hands the answers over at the
// start of a later one, and after a lost link connects and signs in again by itself.
class Connection {
public:
    enum class Kind {
        patient,   // sent again after a lost link, but given up when the backend stays out of reach
        once,      // given up with the link that it was sent on
        lasting,   // sent again until it succeeds
        standing,  // answered again and again, on every link, while its owner lives
        stream,    // answered again and again on the link that it was sent on, and given up with it
    };
    struct Call {
        wire::Ask ask;
        std::function<void(const wire::Answer&)> onAnswer = [](const wire::Answer&) {};
        Kind kind = Kind::patient;
        Ref<const Object> owner;
    };

    Connection();

    void BeginFrame();
    void EndFrame();

    // The request can be changed until the frame ends.
    wire::Ask& Place(Call call);
    void PlaceFirst(Call call);
    // Has `call` answered in the next frame, without the backend.
    void Refuse(Call call, const std::string& reason);
    // A task that ends with what `convert` makes of the answer.
    template <class Expected, class Convert = std::identity>
    auto Ask(wire::Ask ask, Convert convert = {}, Kind kind = Kind::patient);

    // The player has signed in, and `proof` is how to begin doing so again.
    void KeepSession(wire::Ask proof);
    const std::optional<wire::Ask>& Proof() const { return proof_; }

    BackendLink::Trouble trouble = BackendLink::Trouble::none;

    // Null in an engine without a backend.
    wire::Endpoint* Endpoint() const { return endpoint_.get(); }
    // As if the network's cable were pulled, or plugged in again.
    void SetUnplugged(bool unplugged);
    bool Unplugged() const { return unplugged_; }
    // The latest link was given up because the backend had gone silent, rather than because it failed.
    bool LostToSilence() const { return lostToSilence_; }

private:
    struct Pending : Call {
        std::int64_t id;
        bool sent = false;
        double waited = 0;  // seconds, while it could not be sent
    };
    // What holds for one link only.
    struct Line {
        std::unique_ptr<wire::Link> link;
        bool answered = false;
        bool signedIn = false;
        double age = 0;
        double silence = 0;
        double sinceHello = 0;
    };

    void Dial();
    void ReceiveAll();
    void TakeOwnAnswer(const wire::Answer& answer);
    void TakeAnswer(const wire::Reply& reply);
    void Drop(BackendLink::Trouble cause, const std::string& reason, bool silent = false);
    void GiveUpOverdue(double seconds);
    // False when the call is over.
    bool Tend(Pending& call);
    void SendOwn(wire::Ask ask);

    std::shared_ptr<wire::Endpoint> endpoint_;
    Line line_;
    std::list<Pending> calls_;
    std::vector<std::pair<Call, wire::Refusal>> refused_;
    std::optional<wire::Ask> proof_;
    std::int64_t lastId_ = 0;
    double pause_ = 0;  // before the latest attempt to connect
    double untilDial_ = 0;
    bool unplugged_ = false;
    bool lostToSilence_ = false;
};

// Where this device keeps what belongs to that backend alone. It is made if need be.
std::filesystem::path FolderFor(const wire::Endpoint& endpoint);

template <class T>
void FailTask(const Task<T>& task, const wire::Answer& answer) {
    const auto* refusal = std::get_if<wire::Refusal>(&answer);
    task.Fail(refusal ? refusal->reason : "the backend's answer is of the wrong kind",
              refusal && refusal->cause == wire::Refusal::Cause::unanswered);
}

template <class Expected, class Convert>
auto Connection::Ask(wire::Ask ask, Convert convert, Kind kind) {
    Task<std::decay_t<std::invoke_result_t<Convert, const Expected&>>> task;
    const auto onAnswer = [task, convert](const wire::Answer& answer) {
        const auto* expected = std::get_if<Expected>(&answer);
        expected ? task.Succeed(convert(*expected)) : FailTask(task, answer);
    };
    Place({std::move(ask), onAnswer, kind});
    return task;
}
