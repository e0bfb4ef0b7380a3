#pragma once

#include <deque>

#include "backend/backend.h"
#include "backend/rooms/rate_budget.h"
#include "wire/link.h"

namespace backend {

// What a game in the backend's own process is allowed, and one across a network never is.
struct Privileges {
    bool signInAsAnyone = false;
    DataNode firstProfile;  // what the player's node holds before their first sign-in
};

// The backend's side of one connection: who is there, and the answer to each request. Those that the storage lane runs
// are answered in order, and the others at once.
class Session {
public:
    Session(Backend& backend, wire::Peer& peer, Privileges privileges = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    void Receive(std::string_view message);
    bool SignedIn() const { return player_.has_value(); }
    // For a transport that will not read a message at all. Hangs up.
    void RefuseUnread(const std::string& reason);

private:
    struct Code {
        std::string hash;
        wire::Player player;
    };

    // Nothing when the storage lane will answer.
    using Outcome = std::optional<wire::Answer>;

    // Refuses the request when the connection has asked more often than its budget allows.
    template <class Ask>
    Outcome Take(const Ask& ask);
    wire::Answer Handle(const wire::Hello& hello);
    Outcome Handle(const wire::Prove& prove);
    Outcome Handle(const wire::SignIn& signIn);
    Outcome Handle(const wire::SignInAs& signIn);
    wire::Answer Handle(const wire::FetchConfig&);
    Outcome Handle(const wire::Read& read);
    Outcome Handle(const wire::Listen& listen);
    wire::Answer Handle(const wire::StopListening& stop);
    Outcome Handle(const wire::Commit& commit);
    Outcome Handle(const wire::ReportProgress& report);
    Outcome Handle(const wire::LoadUnlocked&);
    Outcome Handle(const wire::ReportScore& report);
    Outcome Handle(const wire::LoadScores& load);
    Outcome Handle(const wire::LogEvent& event);
    wire::Answer Handle(const wire::EnterRooms& enter);
    // The room service's other requests.
    template <class RoomAsk>
    wire::Answer Handle(const RoomAsk& ask);

    Outcome Admit(const wire::Player& player);
    // Refuses the request when nobody is signed in.
    const wire::Player& Player() const;
    // Runs `work` on the storage lane, then answers `request` with what `then` makes of its result on this thread.
    template <class Work, class Then>
    Outcome Later(std::int64_t request, Work work, Then then);
    template <class Work>
    Outcome Later(Work work);
    // A listener's value again, unless it has stopped meanwhile.
    void Reread(std::int64_t request, const DataPath& path);
    void Answer(std::int64_t request, const std::function<Outcome()>& produce);
    void Reply(std::int64_t request, wire::Answer answer);
    // On the stream of the room service, after the answer to the request that brought it.
    void Tell(wire::RoomNews news);
    void HangUp(wire::Refusal::Cause cause, const std::string& reason);

    Backend& backend_;
    wire::Peer& peer_;
    const Privileges privileges_;
    std::deque<Code> codes_;  // earned on this connection and not yet spent
    std::optional<wire::Player> player_;
    std::map<std::int64_t, Listeners::Handle> listening_;  // by request
    std::int64_t request_ = 0;                             // the one being answered
    bool answering_ = false;
    std::optional<RoomService::Link> roomLink_;
    std::int64_t roomStream_ = 0;  // the request that entered the room service
    std::vector<wire::RoomNews> held_;
    RateBudget budget_{wire::kRequestsPerSecond, wire::kRequestsAtOnce};  // the room service keeps its own
    const std::shared_ptr<StorageLane::Sequence> jobs_ = std::make_shared<StorageLane::Sequence>();
    // The storage lane's answers may come after the session has gone.
    const std::shared_ptr<Session*> self_ = std::make_shared<Session*>(this);
};

}  // namespace backend
