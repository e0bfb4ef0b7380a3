/*
 * Answers one connection's requests. `Receive` decodes a message, `Take` charges it to a budget
 * and picks its handler, and `Answer` sends what the handler returns or turns its exception into a
 * refusal. Handlers that need the store give the work to the backend's lane through `Later`, whose
 * completion enters `Answer` again under the same request number. Room news that arises while an
 * answer is in the making is held until that answer is out. A denied request leaves the connection
 * open, while a storage failure or an unreadable message closes it.
 */
#include "backend/session.h"

#include <algorithm>

#include "backend/rooms/room_rules.h"
#include "wire/codec.h"
#include "wire/plain_text.h"
#include "wire/secrets.h"

namespace backend {

namespace {

using Cause = wire::Refusal::Cause;

constexpr std::size_t kUserIdLength = 28;
constexpr std::size_t kMostCodes = 4;
constexpr std::size_t kMostListeners = 32;
constexpr std::size_t kLongestIdentifier = 100;
constexpr int kScoresShown = 20;

// Refuses one request and nothing more: `Answer` sends its text as the reply, and the connection
// goes on.
class Denied : public std::runtime_error {
    using runtime_error::runtime_error;
};

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw Denied(otherwise);
}

// Returns its own argument, so that handlers can check and copy it in a lambda's capture list,
// which throws before any work reaches the lane. The length counts bytes: 100 pass and 101 do not.
const std::string& Identifier(const std::string& text) {
    Require(!text.empty() && text.size() <= kLongestIdentifier, "an identifier is empty or too long");
    return text;
}

}  // namespace

Session::Session(Backend& backend, wire::Peer& peer, Privileges privileges)
    : backend_(backend), peer_(peer), privileges_(std::move(privileges)) {}

// Work already given to the lane can finish after the session. Its completion shares `self_`,
// finds null there and does nothing. The listeners and the room stream hold a bare `this`, so they
// have to be removed here.
Session::~Session() {
    *self_ = nullptr;
    for (const auto& [request, handle] : listening_) backend_.listeners.Remove(handle);
    if (roomLink_) backend_.rooms.End(*roomLink_);
}

void Session::Receive(std::string_view message) {
    wire::Request request;
    try {
        request = wire::Decode<wire::Request>(message);
    } catch (const wire::Malformed& error) {
        return RefuseUnread(error.what());
    }
    Answer(request.id, [&] { return std::visit([this](const auto& ask) { return Take(ask); }, request.ask); });
}

// It can run within itself, as when a lane completes a job at once: a commit numbered 9 may set
// off a reread for listener 7. The outer number and flag are therefore saved and put back, so that
// 9 is still answered as 9.
void Session::Answer(std::int64_t request, const std::function<Outcome()>& produce) {
    const auto outer = std::pair(std::exchange(request_, request), std::exchange(answering_, true));
    try {
        // No outcome means that the reply comes later, or that none is due.
        if (auto answer = produce()) Reply(request, std::move(*answer));
    } catch (const Denied& denial) {
        Reply(request, wire::Refusal{Cause::denied, denial.what()});
    } catch (const StoreError& error) {
        backend_.report(error.what());
        // The storage lane drops the jobs that follow, so that no commit overtakes a failed one.
        HangUp(Cause::storage, error.what());
    }
    std::tie(request_, answering_) = outer;
    // Only the outermost answer lets the held news go, so it follows the reply to the request that
    // caused it.
    if (answering_) return;
    for (wire::RoomNews& news : std::exchange(held_, {})) Tell(std::move(news));
}

// `work` must not touch the session, which may change or end before it runs; handlers capture
// copies and references to the backend's parts. `then` runs in the session and may use it. The two
// share `result`, which stays empty when the work throws, so the failure is looked at first.
template <class Work, class Then>
Session::Outcome Session::Later(std::int64_t request, Work work, Then then) {
    auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
    backend_.lane->Give({jobs_, [result, work = std::move(work)] { result->emplace(work()); },
                         [self = self_, request, result, then = std::move(then)](std::exception_ptr failure) {
                             if (Session* session = *self) {
                                 session->Answer(request, [&]() -> Outcome {
                                     if (failure) std::rethrow_exception(failure);
                                     return then(std::move(**result));
                                 });
                             }
                         }});
    return std::nullopt;
}

template <class Work>
Session::Outcome Session::Later(Work work) {
    return Later(request_, std::move(work), [](wire::Answer answer) -> Outcome { return answer; });
}

void Session::Tell(wire::RoomNews news) {
    answering_ ? held_.push_back(std::move(news)) : Reply(roomStream_, std::move(news));
}

void Session::RefuseUnread(const std::string& reason) {
    // Nothing was decoded that could name the request, so the refusal goes out under number 0.
    request_ = 0;
    HangUp(Cause::malformed, reason);
}

void Session::HangUp(Cause cause, const std::string& reason) {
    // The refusal has to be sent before the closing, or the peer would not learn the reason.
    Reply(request_, wire::Refusal{cause, reason});
    peer_.Close();
}

void Session::Reply(std::int64_t request, wire::Answer answer) {
    try {
        peer_.Send(wire::Encode(wire::Reply{request, std::move(answer)}));
    } catch (const wire::Malformed& error) {
        // An answer that cannot be encoded becomes a refusal under the same number, so that the
        // requester is not left waiting.
        Reply(request, wire::Refusal{Cause::denied, std::string("the answer cannot be sent: ") + error.what()});
    }
}

template <class Ask>
Session::Outcome Session::Take(const Ask& ask) {
    // Asks at compile time whether the room service has a handler for this type. If so, its own
    // `Throttle` counts the request; all others, entering the rooms among them, spend the
    // session's budget here. Giving the room service a new overload moves that request to the
    // other budget.
    constexpr bool kForRooms = requires(RoomService & rooms) {
        rooms.Handle(RoomService::Link{}, std::declval<const Ask&>());
    };
    if constexpr (!kForRooms) {
        Require(budget_.Spend(backend_.now()), "too many requests: at most " +
                                                   std::to_string(static_cast<int>(wire::kRequestsPerSecond)) +
                                                   " a second besides the rooms'");
    }
    return Handle(ask);
}

// Doubles as the check for being signed in: handlers call it before they queue work, and it throws
// when there is no player.
const wire::Player& Session::Player() const {
    Require(player_.has_value(), "nobody is signed in");
    return *player_;
}

wire::Answer Session::Handle(const wire::EnterRooms& enter) {
    const wire::Player& player = Player();
    Require(!roomLink_, "this connection has entered the room service already");
    const std::string objection = room_rules::ObjectionToNickname(enter.nickname);
    Require(objection.empty(), objection);
    // News that the service sends during this call is held, since an answer is being produced. It
    // goes out after the welcome, by when `roomStream_` has the number that it must bear.
    roomLink_ = backend_.rooms.Enter(player, enter.nickname, [this](wire::RoomNews news) { Tell(std::move(news)); });
    roomStream_ = request_;
    return wire::RoomNews{wire::Welcome{backend_.rooms.Region()}};
}

// Takes the request types that have no overload of their own. It also wins over an overload for a
// base type, so a request derived from `Read`, as `Listen` is, needs its own.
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

Session::Outcome Session::Handle(const wire::Prove& prove) {
    Require(prove.secret.size() == wire::kSecretDigits, "that is not a device's secret");
    // Finding and adding the account are one job. An unknown secret without a usable name yields
    // no player, and the device is then asked for a name; for a known one the name is ignored.
    const auto found = [&store = *backend_.store, hash = wire::Sha256(prove.secret),
                        name = wire::DisplayName(prove.name), now = backend_.now()] {
        auto player = store.FindAccount(hash);
        if (!player && name) {
            player = {wire::RandomDigits(kUserIdLength), *name};
            store.AddAccount(*player, hash, now);
        }
        return player;
    };
    return Later(request_, found, [this](std::optional<wire::Player> player) -> Outcome {
        if (!player) return wire::Refusal{Cause::nameWanted, "a new account needs a display name"};
        const std::string code = wire::RandomDigits(wire::kSecretDigits);
        // Four codes can be open at once, and a fifth pushes out the oldest. They belong to this
        // session, so a code is good on the connection that proved itself and on no other.
        if (codes_.size() == kMostCodes) codes_.pop_front();
        codes_.push_back({wire::Sha256(code), *player});
        return wire::Proven{*player, code};
    });
}

Session::Outcome Session::Handle(const wire::SignIn& signIn) {
    const auto code = std::ranges::find(codes_, wire::Sha256(signIn.code), &Code::hash);
    Require(code != codes_.end(), "that code is unknown or spent");
    // Copied because erasing the code destroys its player. The code is spent even if `Admit` then
    // refuses.
    const wire::Player player = code->player;
    codes_.erase(code);
    return Admit(player);
}

Session::Outcome Session::Handle(const wire::SignInAs& signIn) {
    Require(privileges_.signInAsAnyone, "only the built-in backend signs in without proof");
    return Admit({Identifier(signIn.userId), "Anonymous"});
}

// The requests after it may count on the player being signed in: they are answered after it.
Session::Outcome Session::Admit(const wire::Player& player) {
    // Signing in again as the same player is allowed. Since the player cannot change, what was
    // checked for a listener or a room stays true for the connection's life.
    Require(!player_ || player_->userId == player.userId, "another player is signed in on this connection");
    player_ = player;
    if (!privileges_.firstProfile.Exists()) return player;
    return Later([&tree = backend_.tree, player, profile = privileges_.firstProfile] {
        tree.Plant(player.userId, profile);
        return wire::Answer(player);
    });
}

wire::Answer Session::Handle(const wire::FetchConfig&) {
    return backend_.config.remote;
}

Session::Outcome Session::Handle(const wire::Read& read) {
    const std::string objection = backend_.tree.RulesFor(Player()).ObjectionToRead(read.path);
    Require(objection.empty(), objection);
    return Later([&tree = backend_.tree, path = read.path] { return wire::Answer(tree.Read(path)); });
}

Session::Outcome Session::Handle(const wire::Listen& listen) {
    Require(listening_.size() < kMostListeners, "too many listeners");
    Require(!listening_.contains(request_), "that request is already listening");
    // The read comes first because it checks the rules: a refusal throws before a listener is
    // added, and `Reread` does not ask them again.
    Outcome value = Handle(static_cast<const wire::Read&>(listen));
    listening_[request_] = backend_.listeners.Add(
        listen.path, [this, request = request_](const DataPath& path) { Reread(request, path); });
    return value;
}

// Each new value is one more reply to the request that began the listening.
void Session::Reread(std::int64_t request, const DataPath& path) {
    Later(
        request, [&tree = backend_.tree, path] { return tree.Read(path); },
        [this, request](DataNode value) -> Outcome {
            // The listening may have been stopped while the read was under way, and its value is
            // then dropped.
            if (!listening_.contains(request)) return std::nullopt;
            return value;
        });
}

wire::Answer Session::Handle(const wire::StopListening& stop) {
    // An unknown number yields an empty handle, so stopping twice is answered as done too.
    if (const auto listener = listening_.extract(stop.request)) backend_.listeners.Remove(listener.mapped());
    return wire::Done{};
}

Session::Outcome Session::Handle(const wire::Commit& commit) {
    Require(commit.userId == Player().userId, "those writes are another player's");
    Require(commit.sequence > 0, "commits are numbered from 1");
    Identifier(commit.writer);
    const auto apply = [&tree = backend_.tree, player = Player(), commit, now = backend_.now()] {
        return tree.Apply(player, commit, now);
    };
    return Later(request_, apply, [this, writes = commit.writes](wire::Committed outcome) -> Outcome {
        std::vector<DataPath> changed;
        for (std::size_t index = 0; index < writes.size(); ++index) {
            // Refusals match the writes by position, and an empty one means accepted: with "",
            // "no", "" the first and third paths are announced. This waits until the work is done,
            // so that rereads find the new values.
            if (outcome.refusals[index].empty()) changed.push_back(writes[index].path);
        }
        backend_.listeners.Announce(changed);
        return outcome;
    });
}

Session::Outcome Session::Handle(const wire::ReportProgress& report) {
    // A percentage outside the range is brought to its nearer end: 140 counts as 100, and -5 as 0.
    return Later([&store = *backend_.store, userId = Player().userId, achievement = Identifier(report.achievement),
                  percent = std::clamp(report.percent, 0., 100.)] {
        store.RaiseProgress(userId, achievement, percent);
        return wire::Answer(wire::Done{});
    });
}

Session::Outcome Session::Handle(const wire::LoadUnlocked&) {
    return Later([&store = *backend_.store, userId = Player().userId] {
        return wire::Answer(wire::Unlocked{store.UnlockedAchievements(userId)});
    });
}

Session::Outcome Session::Handle(const wire::ReportScore& report) {
    return Later([&store = *backend_.store, player = Player(), board = Identifier(report.leaderboard),
                  score = report.score, now = backend_.now()] {
        store.RaiseScore(player, board, score, now);
        return wire::Answer(wire::Done{});
    });
}

Session::Outcome Session::Handle(const wire::LoadScores& load) {
    return Later([&store = *backend_.store, board = Identifier(load.leaderboard), userId = Player().userId] {
        return wire::Answer(store.BestScores(board, kScoresShown, userId));
    });
}

Session::Outcome Session::Handle(const wire::LogEvent& event) {
    // The time is taken when the request is handled, not when the job runs, so a slow store does
    // not shift it.
    return Later([&store = *backend_.store, userId = Player().userId, name = Identifier(event.name),
                  parameters = event.parameters, now = backend_.now()] {
        store.AddEvent(userId, name, parameters, now);
        return wire::Answer(wire::Done{});
    });
}

}  // namespace backend
