#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>

#include <array>

#include "platform/text_format.h"
#include "support/server_process.h"
#include "wire/codec.h"
#include "wire/secrets.h"
#include "wire/tls/tls_endpoint.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLinks = 400;
constexpr auto kLongest = std::chrono::seconds(60);

// A game's link to the server that has at most one request waiting, as a game's outbox does.
class Player {
public:
    Player(wire::Endpoint& endpoint, int number) : link_(endpoint.Connect()) {
        Send(wire::Hello{});
        Send(wire::Prove{Text(std::string(wire::kSecretDigits - 8, '0'), 10'000'000 + number), Text("P", number)});
    }

    // Sends what comes next once the last answer is in. True when it is signed in and has made `commits` commits.
    bool Step(int commits) {
        const auto message = link_->Receive();
        if (!message) {
            if (link_->Failed()) throw std::runtime_error("the server hung up: " + link_->Failed()->reason);
            return false;
        }
        const wire::Answer answer = wire::Decode<wire::Reply>(*message).answer;
        if (const auto* proven = std::get_if<wire::Proven>(&answer)) {
            userId_ = proven->player.userId;
            Send(wire::SignIn{proven->code});
        } else if (std::holds_alternative<wire::Player>(answer) || std::holds_alternative<wire::Committed>(answer)) {
            return Next(commits);
        } else if (!std::holds_alternative<wire::Done>(answer)) {
            throw std::runtime_error("the server refuses");
        }
        return false;
    }
    // True when it has made `commits` commits, else it makes the next.
    bool Next(int commits) {
        if (sequence_ == commits) return true;
        ++sequence_;
        Send(wire::Commit{userId_, "bench", sequence_, {{{"users", userId_, "n"}, DataNode(sequence_)}}});
        return false;
    }

private:
    void Send(wire::Ask ask) { link_->Send(wire::Encode(wire::Request{++requests_, std::move(ask)})); }

    std::unique_ptr<wire::Link> link_;
    std::int64_t requests_ = 0;
    std::int64_t sequence_ = 0;
    std::string userId_;
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Until every player has done its part.
void Drive(std::vector<Player>& players, int commits, Clock::time_point start) {
    std::vector<bool> done(players.size());
    for (std::size_t player = 0; player < players.size() && commits > 0; ++player) {
        done[player] = players[player].Next(commits);
    }
    for (; std::ranges::find(done, false) != done.end();) {
        if (Clock::now() - start > kLongest) throw std::runtime_error("the server is too slow");
        for (std::size_t player = 0; player < players.size(); ++player) {
            if (!done[player]) done[player] = players[player].Step(commits);
        }
    }
}

void Exchange(int descriptor, bool write, int count) {
    for (char byte = 0; count-- > 0;) {
        if ((write ? ::write(descriptor, &byte, 1) : read(descriptor, &byte, 1)) != 1) {
            throw std::runtime_error("a part of the crowd is gone");
        }
    }
}

// Seconds that each part takes, when the players, each on a link of its own, sign in as new accounts and then commit
// one frame's write at a time. They are split among processes, since a game's TLS library takes locks that the
// threads of one process would wait on and players' games do not.
std::pair<double, double> Crowd(const std::string& address, int processes, int commits) {
    std::array<int, 2> go{}, done{};
    if (pipe(go.data()) != 0 || pipe(done.data()) != 0) throw std::runtime_error("no pipes");
    std::vector<pid_t> crowd;
    for (int part = 0; part < processes; ++part) {
        if (const pid_t child = fork(); child != 0) {
            crowd.push_back(child);
            continue;
        }
        const auto endpoint =
            wire::MakeTlsEndpoint(wire::Address::Parse(address), [](const auto&, const auto&) { return std::nullopt; });
        std::vector<Player> players;
        Exchange(go[0], false, 1);
        for (int number = part; number < kLinks; number += processes) players.emplace_back(*endpoint, number);
        Drive(players, 0, Clock::now());
        Exchange(done[1], true, 1);
        Exchange(go[0], false, 1);
        Drive(players, commits, Clock::now());
        Exchange(done[1], true, 1);
        _exit(EXIT_SUCCESS);
    }
    std::array<double, 2> seconds{};
    for (double& phase : seconds) {
        const auto start = Clock::now();
        Exchange(go[1], true, processes);
        Exchange(done[0], false, processes);
        phase = SecondsSince(start);
    }
    for (const pid_t child : crowd) waitpid(child, nullptr, 0);
    for (const int descriptor : {go[0], go[1], done[0], done[1]}) close(descriptor);
    return {seconds[0], seconds[1]};
}

void FirstSignInsThenCommits(benchmark::State& state) {
    constexpr int kCommits = 20;
    double signIns = 0, commits = 0;
    for (auto _ : state) {
        const ServerProcess server;
        const auto [signingIn, committing] = Crowd(server.Address(), state.range(0), kCommits);
        signIns += kLinks / signingIn;
        state.SetIterationTime(committing);
        commits += kLinks * kCommits / committing;
    }
    state.counters["sign_ins_per_s"] = signIns / state.iterations();
    state.counters["commits_per_s"] = commits / state.iterations();
}
BENCHMARK(FirstSignInsThenCommits)->Arg(1)->Arg(8)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
