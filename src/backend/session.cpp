#include "backend/session.h"

#include <algorithm>

#include "backend/rooms/room_rules.h"
#include "wire/codec.h"
#include "wire/plain_text.h"
#include "wire/secrets.h"

namespace {

using Cause = wire::Refusal::Cause;

constexpr std::size_t kUserIdLength = 28;
constexpr std::size_t kMostCodes = 4;
constexpr std::size_t kMostListeners = 32;
constexpr std::size_t kLongestIdentifier = 100;
constexpr int kScoresShown = 20;

class Denied : public std::runtime_error {
    using runtime_error::runtime_error;
};

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw Denied(otherwise);
}

const std::string& Identifier(const std::string& text) {
    Require(!text.empty() && text.size() <= kLongestIdentifier, "an identifier is empty or too long");
    return text;
}

}  // namespace

Session::Session(Backend& backend, wire::Peer& peer, Privileges privileges)
    : backend_(backend), peer_(peer), privileges_(std::move(privileges)) {}

Session::~Session() {
    for (const auto& [request, handle] : listening_) backend_.listeners.Remove(handle);
    if (roomLink_) backend_.rooms.End(*roomLink_);
}

void Session::Receive(std::string_view message) {
    answering_ = true;
    try {
        const auto request = wire::Decode<wire::Request>(message);
        request_ = request.id;
        Reply(request_, std::visit([this](const auto& ask) { return Handle(ask); }, request.ask));
    } catch (const Denied& denial) {
        Reply(request_, wire::Refusal{Cause::denied, denial.what()});
    } catch (const wire::Malformed& error) {
        RefuseUnread(error.what());
    } catch (const StoreError& error) {
        backend_.report(error.what());
        // The commits that follow a failed one must not overtake it.
        HangUp(Cause::storage, error.what());
    }
    answering_ = false;
    for (wire::RoomNews& news : std::exchange(held_, {})) Tell(std::move(news));
}

void Session::Tell(wire::RoomNews news) {
    answering_ ? held_.push_back(std::move(news)) : Reply(roomStream_, std::move(news));
}

void Session::RefuseUnread(const std::string& reason) {
    request_ = 0;
    HangUp(Cause::malformed, reason);
}

void Session::HangUp(Cause cause, const std::string& reason) {
    Reply(request_, wire::Refusal{cause, reason});
    peer_.Close();
}

void Session::Reply(std::int64_t request, wire::Answer answer) {
    try {
        peer_.Send(wire::Encode(wire::Reply{request, std::move(answer)}));
    } catch (const wire::Malformed& error) {
        Reply(request, wire::Refusal{Cause::denied, std::string("the answer cannot be sent: ") + error.what()});
    }
}

const wire::Player& Session::Player() const {
    Require(player_.has_value(), "nobody is signed in");
    return *player_;
}

wire::Answer Session::Handle(const wire::EnterRooms& enter) {
    const wire::Player& player = Player();
    Require(!roomLink_, "this connection has entered the room service already");
    const std::string objection = room_rules::ObjectionToNickname(enter.nickname);
    Require(objection.empty(), objection);
    roomLink_ = backend_.rooms.Enter(player, enter.nickname, [this](wire::RoomNews news) { Tell(std::move(news)); });
    roomStream_ = request_;
    return wire::RoomNews{wire::Welcome{backend_.rooms.Region()}};
}

template <class RoomAsk>
wire::Answer Session::Handle(const RoomAsk& ask) {
    Require(roomLink_.has_value(), "this connection has not entered the room service");
    if (auto refusal = backend_.rooms.Throttle(*roomLink_)) return *refusal;
    return backend_.rooms.Handle(*roomLink_, ask);
}

wire::Answer Session::Handle(const wire::Hello& hello) {
    Require(hello.protocol == wire::kProtocol, "this backend speaks protocol " + std::to_string(wire::kProtocol));
    return wire::Done{};
}

wire::Answer Session::Handle(const wire::Prove& prove) {
    Require(prove.secret.size() == wire::kSecretDigits, "that is not a device's secret");
    const std::string hash = wire::Sha256(prove.secret);
    auto player = backend_.store->FindAccount(hash);
    if (!player) {
        const auto name = wire::DisplayName(prove.name);
        if (!name) return wire::Refusal{Cause::nameWanted, "a new account needs a display name"};
        player = {wire::RandomDigits(kUserIdLength), *name};
        backend_.store->AddAccount(*player, hash, backend_.now());
    }
    const std::string code = wire::RandomDigits(wire::kSecretDigits);
    if (codes_.size() == kMostCodes) codes_.pop_front();
    codes_.push_back({wire::Sha256(code), *player});
    return wire::Proven{*player, code};
}

wire::Answer Session::Handle(const wire::SignIn& signIn) {
    const auto code = std::ranges::find(codes_, wire::Sha256(signIn.code), &Code::hash);
    Require(code != codes_.end(), "that code is unknown or spent");
    const wire::Player player = code->player;
    codes_.erase(code);
    return Admit(player);
}

wire::Answer Session::Handle(const wire::SignInAs& signIn) {
    Require(privileges_.signInAsAnyone, "only the built-in backend signs in without proof");
    return Admit({Identifier(signIn.userId), "Anonymous"});
}

wire::Answer Session::Admit(const wire::Player& player) {
    Require(!player_ || player_->userId == player.userId, "another player is signed in on this connection");
    if (privileges_.firstProfile.Exists()) backend_.tree.Plant(player.userId, privileges_.firstProfile);
    player_ = player;
    return player;
}

wire::Answer Session::Handle(const wire::FetchConfig&) {
    return backend_.config.remote;
}

wire::Answer Session::Handle(const wire::Read& read) {
    const std::string objection = backend_.tree.RulesFor(Player()).ObjectionToRead(read.path);
    Require(objection.empty(), objection);
    return backend_.tree.Read(read.path);
}

wire::Answer Session::Handle(const wire::Listen& listen) {
    Require(listening_.size() < kMostListeners, "too many listeners");
    Require(!listening_.contains(request_), "that request is already listening");
    wire::Answer value = Handle(static_cast<const wire::Read&>(listen));
    listening_[request_] = backend_.listeners.Add(
        listen.path, [this, request = request_](const DataPath& path) { Reply(request, backend_.tree.Read(path)); });
    return value;
}

wire::Answer Session::Handle(const wire::StopListening& stop) {
    if (const auto listener = listening_.extract(stop.request)) backend_.listeners.Remove(listener.mapped());
    return wire::Done{};
}

wire::Answer Session::Handle(const wire::Commit& commit) {
    Require(commit.userId == Player().userId, "those writes are another player's");
    Require(commit.sequence > 0, "commits are numbered from 1");
    Identifier(commit.writer);
    wire::Committed outcome = backend_.tree.Apply(Player(), commit, backend_.now());
    std::vector<DataPath> changed;
    for (std::size_t index = 0; index < commit.writes.size(); ++index) {
        if (outcome.refusals[index].empty()) changed.push_back(commit.writes[index].path);
    }
    backend_.listeners.Announce(changed);
    return outcome;
}

wire::Answer Session::Handle(const wire::ReportProgress& report) {
    backend_.store->RaiseProgress(Player().userId, Identifier(report.achievement),
                                  std::clamp(report.percent, 0., 100.));
    return wire::Done{};
}

wire::Answer Session::Handle(const wire::LoadUnlocked&) {
    return wire::Unlocked{backend_.store->UnlockedAchievements(Player().userId)};
}

wire::Answer Session::Handle(const wire::ReportScore& report) {
    backend_.store->RaiseScore(Player(), Identifier(report.leaderboard), report.score, backend_.now());
    return wire::Done{};
}

wire::Answer Session::Handle(const wire::LoadScores& load) {
    return backend_.store->BestScores(Identifier(load.leaderboard), kScoresShown, Player().userId);
}

wire::Answer Session::Handle(const wire::LogEvent& event) {
    backend_.store->AddEvent(Player().userId, Identifier(event.name), event.parameters, backend_.now());
    return wire::Done{};
}
