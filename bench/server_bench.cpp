#include <benchmark/benchmark.h>

#include <barrier>
#include <chrono>
#include <thread>

#include "platform/text_format.h"
#include "support/server_process.h"
#include "wire/codec.h"
#include "wire/secrets.h"
#include "wire/tls/tls_endpoint.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLinks = 200;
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

// Seconds that each part takes, when that many threads of players, each with a link of its own, sign in as new accounts
// and then commit one frame's write at a time.
std::pair<double, double> Crowd(const std::string& address, int threads, int commits) {
    std::barrier meet(threads + 1);
    std::vector<std::jthread> crowd;
    for (int thread = 0; thread < threads; ++thread) {
        crowd.emplace_back([&, thread] {
            const auto endpoint = wire::MakeTlsEndpoint(wire::Address::Parse(address),
                                                        [](const auto&, const auto&) { return std::nullopt; });
            std::vector<Player> players;
            meet.arrive_and_wait();
            for (int number = 0; number < kLinks / threads; ++number)
                players.emplace_back(*endpoint, number * threads + thread);
            Drive(players, 0, Clock::now());
            meet.arrive_and_wait();
            meet.arrive_and_wait();
            Drive(players, commits, Clock::now());
            meet.arrive_and_wait();
        });
    }
    std::array<double, 2> seconds{};
    for (double& part : seconds) {
        meet.arrive_and_wait();
        const auto start = Clock::now();
        meet.arrive_and_wait();
        part = SecondsSince(start);
    }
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
BENCHMARK(FirstSignInsThenCommits)->Arg(1)->Arg(12)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
