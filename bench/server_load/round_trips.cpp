#include <atomic>

#include "echo_server.h"
#include "phases.h"
#include "samples.h"
#include "timed_event.h"
#include "wire/codec.h"

namespace {

using namespace std::chrono_literals;

// Each message is sent once the one before it has come, so that only one is ever on its way.
constexpr auto kMostForEach = 5ms;
constexpr auto kSlack = 10s;

std::chrono::duration<double> MostTime(const Run& run) {
    return run.options.roundTrips * kMostForEach + kSlack;
}

double Report(const std::string& what, Samples& samples) {
    Print(what + " p50", samples.Microseconds(0.5), "µs");
    Print(what + " p99", samples.Microseconds(0.99), "µs");
    return samples.Microseconds(0.99);
}

}  // namespace

double RunEcho(const Run& run) {
    const int count = run.options.roundTrips;
    const EchoServer echo;
    Samples samples;
    std::atomic<int> heard = 0;
    {
        int sent = 0;
        LoadLink* echoing = nullptr;
        const auto send = [&] {
            if (sent < count) ++sent, echoing->Send(wire::Encode(wire::Request{sent, TimedEvent(sent)}));
        };
        const auto hear = [&](const std::string& message) {
            try {
                const auto request = wire::Decode<wire::Request>(message);
                if (const auto since = SinceSent(std::get<wire::RaiseEvent>(request.ask).content)) samples.Add(*since);
                ++heard;
                send();
            } catch (const std::exception& error) {
                run.faults.Add(std::string("the echo's message cannot be read: ") + error.what());
            }
        };
        Loops loops(1, run.options.groups);
        loops.Connect(
            echo.Port(), 0,
            {.opened =
                 [&](LoadLink& link) {
                     echoing = &link;
                     send();
                 },
             .received = hear,
             .failed = [&](const std::string& reason) { run.faults.Add("the echo's link failed: " + reason); }});
        if (!Await([&] { return heard == count; }, MostTime(run))) {
            run.faults.Add("the echo answered " + std::to_string(heard) + " of " + std::to_string(count) + " in time");
        }
    }
    return Report("echo round trip", samples);
}

double RunIdleRelay(const Run& run) {
    const int count = run.options.roundTrips;
    const auto players = MakePlayers(run, "idle", 2);
    Player &ann = *players[0], &bob = *players[1];
    Samples samples;
    std::atomic<int> heard = 0;
    {
        int sent = 0, ready = 0;
        // Both players are on one thread, as the echo's two ends are.
        const auto send = [&] {
            if (sent < count) ann.Ask(TimedEvent(++sent));
        };
        const auto play = [&] {
            ann.Ask(wire::CreateRoom{"idle", {.maxPlayers = 2}}, [&](const wire::Answer&) {
                bob.Ask(wire::JoinRoom{"idle"}, [&](const wire::Answer&) { send(); });
            });
        };
        bob.Listen([&](const wire::RoomNews& news) {
            const auto* event = std::get_if<wire::EventNews>(&news);
            if (!event) return;
            if (const auto since = SinceSent(event->content)) samples.Add(*since);
            ++heard;
            send();
        });
        Loops loops(1, run.options.groups);
        JoinAll(
            loops, run, players, true, [](std::size_t) { return 0; },
            [&](std::size_t) {
                if (++ready == 2) play();
            });
        if (!Await([&] { return heard == count; }, MostTime(run))) {
            run.faults.Add("the idle relay passed " + std::to_string(heard) + " of " + std::to_string(count) +
                           " events on in time");
        }
    }
    return Report("idle relay", samples);
}
