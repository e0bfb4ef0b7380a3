/*
 * Puts two loads on the server: many connections held open at once, and a steady stream of first
 * sign-ins. `RunConnections` compares the server's memory before and after the links are up and
 * measures its processor use while they idle. `RunSignIns` keeps a fixed number of sign-ins going,
 * each starting the next when it is done, until the time or the supply of ports runs out.
 */
#include <sys/resource.h>

#include <atomic>
#include <iostream>
#include <thread>

#include "phases.h"
#include "samples.h"

namespace {

using namespace std::chrono_literals;

// Binary units, to match the KiB and MiB that are printed.
constexpr double kKilobyte = 1024;
constexpr double kMegabyte = kKilobyte * kKilobyte;
// For the server's own files, and this program's.
constexpr rlim_t kSpareDescriptors = 256;
// Sign-ups go at a thousand a second or so; this is far slower.
constexpr double kLeastSignUpsASecond = 50;
constexpr auto kSlack = 10s;
// Every link has said `Hello` again since the last one came in.
constexpr auto kSettling = 1500ms;
// A link closed keeps its port for a while, and the loopback has some 28,000.
constexpr int kMostSignIns = 20'000;

std::size_t DescriptorRoom() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // A limit of 1024 leaves 768. One of 256 or less gives 0 rather than wrapping round, as the
    // type is unsigned, and so does a limit that could not be read.
    return limit.rlim_cur > kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : 0;
}

}  // namespace

void RunConnections(const Run& run) {
    const std::size_t wanted = run.options.connections, room = DescriptorRoom();
    if (wanted > room) {
        std::cout << "connections: " << room << " of " << wanted << ", as many as the descriptor limit allows"
                  << std::endl;
    }
    const auto players = MakePlayers(run, "held", std::min(wanted, room));
    // Taken before any player joins, as the growth from here is what the connections are charged
    // with.
    const std::int64_t before = run.server->ResidentBytes();
    std::atomic<std::size_t> held = 0;
    std::int64_t after = 0;
    {
        Loops loops(run.options.threads, run.options.groups);
        const auto start = std::chrono::steady_clock::now();
        JoinAll(
            loops, run, players, true, [](std::size_t index) { return index; }, [&](std::size_t) { ++held; });
        // For 10,000 players this is 200 seconds and the slack.
        const auto most = std::chrono::duration<double>(players.size() / kLeastSignUpsASecond) + kSlack;
        if (!Await([&] { return held == players.size(); }, most)) {
            run.faults.Add("only " + std::to_string(held) + " of " + std::to_string(players.size()) +
                           " connections signed in in time");
        }
        Print("connections signed in", static_cast<std::int64_t>(held));
        Print(
            "connections signed in a second",
            static_cast<double>(held) / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            "");
        const double cpuBefore = run.server->CpuSeconds();
        std::this_thread::sleep_for(kSettling);
        // Still inside the block, while `loops` exists and the links are held; after it there
        // would be no crowd to measure.
        after = run.server->ResidentBytes();
        Print("server processor while they say hello",
              Share(run.server->CpuSeconds() - cpuBefore, std::chrono::duration<double>(kSettling).count()),
              "% of a core");
    }
    Print("server memory before", static_cast<double>(before) / kMegabyte, "MiB");
    Print("server memory with them", static_cast<double>(after) / kMegabyte, "MiB");
    // Without a single sign-in there is nothing to divide by.
    if (held > 0) {
        Print("server memory a connection", static_cast<double>(after - before) / static_cast<double>(held) / kKilobyte,
              "KiB");
    }
}

void RunSignIns(const Run& run) {
    const auto seconds = std::chrono::duration<double>(run.options.signInSeconds);
    std::atomic<int> started = 0, signedIn = 0;
    {
        const auto end = std::chrono::steady_clock::now() + seconds;
        // Declared before `loops`, whose threads call it, so that it outlives them. It is filled
        // in below because it has to call itself.
        std::function<void()> next;
        Loops loops(run.options.threads, run.options.groups);
        next = [&] {
            if (std::chrono::steady_clock::now() >= end || started >= kMostSignIns) return;
            const int index = started++;
            const auto player = std::make_shared<Player>("Load new" + std::to_string(index + 1), run.faults);
            // The callback captures a plain pointer, so it does not itself keep the player alive.
            player->Join(loops, run.server->Port(), index, false, [&, player = player.get()] {
                // One that finishes late is left out, since the rate below divides by the planned
                // seconds alone.
                if (std::chrono::steady_clock::now() < end) ++signedIn;
                player->Leave();
                next();
            });
        };
        // Each call begins a chain that carries itself on, so about this many sign-ins are under
        // way at any time.
        for (int joining = 0; joining < kSignUpsAtOnce; ++joining) next();
        std::this_thread::sleep_until(end);
    }
    if (started >= kMostSignIns) std::cout << "sign-ins: stopped at " << kMostSignIns << std::endl;
    Print("first sign-ins", signedIn.load());
    Print("first sign-ins a second", signedIn / seconds.count(), "");
}
