#pragma once

#include <tuple>

#include "wire/data_node.h"
#include "wire/room_messages.h"

// What a game and its backend say to each other: see docs/protocol.md. `Fields` lists a message's parts for the codec,
// and its place in `Ask` or `Answer` is its tag, so new kinds go at the end.
namespace wire {

inline constexpr std::int64_t kProtocol = 2;
// A game says `Hello` this often, and either end gives up a link that has been silent for too long.
inline constexpr double kHeartbeatSeconds = 1;
inline constexpr double kSilenceSeconds = 4;

struct Hello {
    std::int64_t protocol = kProtocol;
    static auto Fields(auto& self) { return std::tie(self.protocol); }
};
struct Prove {
    std::string secret;
    std::string name;  // only a new account takes it
    static auto Fields(auto& self) { return std::tie(self.secret, self.name); }
};
struct SignIn {
    std::string code;
    static auto Fields(auto& self) { return std::tie(self.code); }
};
struct SignInAs {
    std::string userId;
    static auto Fields(auto& self) { return std::tie(self.userId); }
};
struct FetchConfig {};
struct Read {
    DataPath path;
    static auto Fields(auto& self) { return std::tie(self.path); }
};
struct Listen : Read {};
struct StopListening {
    std::int64_t request = 0;
    static auto Fields(auto& self) { return std::tie(self.request); }
};
struct Write {
    DataPath path;
    DataNode value;
    static auto Fields(auto& self) { return std::tie(self.path, self.value); }
};
// One frame's writes. `writer` names one run of a game, which numbers its commits from 1.
struct Commit {
    std::string userId;
    std::string writer;
    std::int64_t sequence = 0;
    std::vector<Write> writes;
    static auto Fields(auto& self) { return std::tie(self.userId, self.writer, self.sequence, self.writes); }
};
struct ReportProgress {
    std::string achievement;
    double percent = 0;
    static auto Fields(auto& self) { return std::tie(self.achievement, self.percent); }
};
struct LoadUnlocked {};
struct ReportScore {
    std::string leaderboard;
    std::int64_t score = 0;
    static auto Fields(auto& self) { return std::tie(self.leaderboard, self.score); }
};
struct LoadScores {
    std::string leaderboard;
    static auto Fields(auto& self) { return std::tie(self.leaderboard); }
};
struct LogEvent {
    std::string name;
    DataNode parameters;
    static auto Fields(auto& self) { return std::tie(self.name, self.parameters); }
};

using Ask = std::variant<Hello, Prove, SignIn, SignInAs, FetchConfig, Read, Listen, StopListening, Commit,
                         ReportProgress, LoadUnlocked, ReportScore, LoadScores, LogEvent, EnterRooms, JoinLobby,
                         LeaveLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, SetRoomOpen, SetNickname,
                         RaiseEvent, CallRemote, CreateObject, DestroyObject, LoadRoomScene>;

struct Done {};
struct Refusal {
    enum class Cause : std::uint8_t {
        malformed,
        denied,
        nameWanted,
        storage,
        unanswered,  // never sent: what a game tells itself when it gives a request up
        last = unanswered,
    };
    Cause cause = Cause::denied;
    std::string reason;
    static auto Fields(auto& self) { return std::tie(self.cause, self.reason); }
};
struct Player {
    std::string userId;
    std::string name;
    static auto Fields(auto& self) { return std::tie(self.userId, self.name); }
};
struct Proven {
    Player player;
    std::string code;
    static auto Fields(auto& self) { return std::tie(self.player, self.code); }
};
struct Committed {
    std::vector<std::string> refusals;  // one for each write, empty when it was applied
    static auto Fields(auto& self) { return std::tie(self.refusals); }
};
struct Unlocked {
    std::vector<std::string> achievements;
    static auto Fields(auto& self) { return std::tie(self.achievements); }
};
struct Score {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t value = 0;
    bool mine = false;
    static auto Fields(auto& self) { return std::tie(self.rank, self.name, self.value, self.mine); }
};
using Scores = std::vector<Score>;

using Answer = std::variant<Done, Refusal, Proven, Player, DataNode, Committed, Unlocked, Scores, RoomState,
                            RoomRefusal, RoomNews>;

struct Request {
    std::int64_t id = 0;
    Ask ask;
    static auto Fields(auto& self) { return std::tie(self.id, self.ask); }
};
struct Reply {
    std::int64_t id = 0;  // of the request; 0 when that could not be read
    Answer answer;
    static auto Fields(auto& self) { return std::tie(self.id, self.answer); }
};

}  // namespace wire
