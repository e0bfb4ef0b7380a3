/*
 * Times single messages, once against a bare TLS echo and once through the server's room relay, so
 * that the two can be compared. Each run sends an event every 4 ms from its one loop thread and
 * counts the arrivals there, while the calling thread waits on the atomic count. The samples are
 * read only after that thread has been joined, so they need no lock here.
 */
#include <atomic>

#include "echo_server.h"
#include "phases.h"
#include "samples.h"
#include "timed_event.h"
#include "wire/codec.h"

namespace {

using namespace std::chrono_literals;

// Far longer than a round trip, so that only one message is ever on its way; and half a link's budget of room
// requests.
constexpr auto kSpacing = 4ms;
constexpr auto kSlack = 10s;

// 1000 round trips take 4 s to send, and with the slack they get 14 s.
std::chrono::duration<double> MostTime(const Run& run) {
    return run.options.roundTrips * kSpacing + kSlack;
}

// Counts the message that came, and times it if it holds its moment.
void Heard(const wire::Values& content, Samples& samples, std::atomic<int>& heard) {
    // A message without a moment still counts as heard, but adds no sample.
    if (const auto since = SinceSent(content)) samples.Add(*since);
    ++heard;
}

double Report(const Run& run, const std::string& what, Samples& samples, int heard) {
    // Too few messages are a fault, yet the figures of those that came are still printed.
    if (heard < run.options.roundTrips) {
        run.faults.Add(what + ": " + std::to_string(heard) + " of " + std::to_string(run.options.roundTrips) +
                       " messages came in time");
    }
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
        // The loops are declared last in this block, so they are destroyed first: their thread is
        // joined before `sent` and `hear`, which it uses, are gone.
        int sent = 0;
        const auto hear = [&](const std::string& message) {
            try {
                // What comes back is the request itself, so it is decoded as a request and not as
                // a reply. `std::get` throws if it asks for anything else.
                Heard(std::get<wire::RaiseEvent>(wire::Decode<wire::Request>(message).ask).content, samples, heard);
            } catch (const std::exception& error) {
                run.faults.Add(std::string("the echo's message cannot be read: ") + error.what());
            }
        };
        Loops loops(1, run.options.groups);
        loops.Connect(
            echo.Port(), 0,
            {.opened =
                 [&](LoadLink& link) {
                     link.Every(kSpacing, kSpacing, [&] {
                         // Raised before the message is made, so the ids run from 1 to `count`.
                         // The ticks after that send nothing.
                         if (sent < count) ++sent, link.Send(wire::Encode(wire::Request{sent, TimedEvent(sent)}));
                     });
                 },
             .received = hear,
             .failed = [&](const std::string& reason) { run.faults.Add("the echo's link failed: " + reason); }});
        Await([&] { return heard == count; }, MostTime(run));
    }
    return Report(run, "echo round trip", samples, heard);
}

double RunIdleRelay(const Run& run) {
    const int count = run.options.roundTrips;
    const auto players = MakePlayers(run, "idle", 2);
    Player &ann = *players[0], &bob = *players[1];
    Samples samples;
    std::atomic<int> heard = 0;
    {
        int sent = 0, ready = 0;
        const auto play = [&] {
            // Each step waits for the answer to the one before, so no event is sent until bob is
            // in the room to hear it.
            ann.Ask(wire::CreateRoom{"idle", {.maxPlayers = 2}}, [&](const wire::Answer&) {
                bob.Ask(wire::JoinRoom{"idle"}, [&](const wire::Answer&) {
                    ann.Every(kSpacing, kSpacing, [&] {
                        if (sent < count) ann.Ask(TimedEvent(++sent));
                    });
                });
            });
        };
        // Set before the joining starts, because from then on the player belongs to its link's
        // thread.
        bob.Listen([&](const wire::RoomNews& news) {
            if (const auto* event = std::get_if<wire::EventNews>(&news)) Heard(event->content, samples, heard);
        });
        // Both players are on one thread, as the echo's two ends are.
        Loops loops(1, run.options.groups);
        JoinAll(
            loops, run, players, true, [](std::size_t) { return 0; },
            [&](std::size_t) {
                // A plain int is enough, as both players are called on the same thread.
                if (++ready == 2) play();
            });
        Await([&] { return heard == count; }, MostTime(run));
    }
    return Report(run, "idle relay", samples, heard);
}
