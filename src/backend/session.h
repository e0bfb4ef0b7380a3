#pragma once

#include <deque>

#include "backend/backend.h"
#include "wire/link.h"

// What a game in the backend's own process is allowed, and one across a network never is.
struct Privileges {
    bool signInAsAnyone = false;
    DataNode firstProfile;  // what the player's node holds before their first sign-in
};

// The backend's side of one connection: who is there, and the answer to each request, in order.
class Session {
public:
    Session(Backend& backend, wire::Peer& peer, Privileges privileges = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    void Receive(std::string_view message);
    // For a transport that will not read a message at all. Hangs up.
    void RefuseUnread(const std::string& reason);

private:
    struct Code {
        std::string hash;
        wire::Player player;
    };

    wire::Answer Handle(const wire::Hello& hello);
    wire::Answer Handle(const wire::Prove& prove);
    wire::Answer Handle(const wire::SignIn& signIn);
    wire::Answer Handle(const wire::SignInAs& signIn);
    wire::Answer Handle(const wire::FetchConfig&);
    wire::Answer Handle(const wire::Read& read);
    wire::Answer Handle(const wire::Listen& listen);
    wire::Answer Handle(const wire::StopListening& stop);
    wire::Answer Handle(const wire::Commit& commit);
    wire::Answer Handle(const wire::ReportProgress& report);
    wire::Answer Handle(const wire::LoadUnlocked&);
    wire::Answer Handle(const wire::ReportScore& report);
    wire::Answer Handle(const wire::LoadScores& load);
    wire::Answer Handle(const wire::LogEvent& event);
    wire::Answer Handle(const wire::EnterRooms& enter);
    // The room service's other requests.
    template <class RoomAsk>
    wire::Answer Handle(const RoomAsk& ask);

    wire::Answer Admit(const wire::Player& player);
    // Refuses the request when nobody is signed in.
    const wire::Player& Player() const;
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
};
