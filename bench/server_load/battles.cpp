/*
 * Plays many two-player battles at once on the server and measures how long events take to be
 * relayed and how much processor time that costs. Players join first, and once both of a pair are
 * in, one creates a room and the other joins it. Their timers tick from then on but send nothing
 * until the main thread opens a common window of time. The rooms' threads report through `Tally`,
 * and the results are put together after the loops are gone.
 */
#include <atomic>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "phases.h"
#include "samples.h"
#include "timed_event.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Sign-ups go at a thousand a second or so; this is far slower.
constexpr double kLeastSeatsASecond = 50;
// Added to the time for the seats: 200 players at 50 a second get 4 seconds and these 10.
constexpr auto kSlack = 10s;
// What is still on its way when the battles end.
constexpr auto kDraining = 3s;

// What the rooms' threads tell the phase.
struct Tally {
    // Also numbers the events, from 1. It is raised before an event goes out, so `heard` cannot
    // overtake it on that event's account.
    std::atomic<std::int64_t> sent = 0;
    std::atomic<std::int64_t> heard = 0;
    // Rooms seated or refused. The phase waits for this count and not for `seated`, so a refused
    // room does not hold it up until the time runs out.
    std::atomic<int> decided = 0;
    std::atomic<int> seated = 0;
    std::atomic<int> refused = 0;
    std::mutex mutex;
    std::string refusal;  // the first
};

std::int64_t Ticks(Clock::time_point moment) {
    return moment.time_since_epoch().count();
}

}  // namespace

void RunBattles(const Run& run) {
    const LoadOptions& options = run.options;
    const std::size_t rooms = options.battles;
    const auto players = MakePlayers(run, "battle", 2 * rooms);
    const auto period = std::chrono::round<std::chrono::nanoseconds>(1s / options.eventsPerSecond);
    std::vector<Samples> relays(players.size());  // each touched on its player's thread alone
    std::vector<int> ready(rooms);                // of each room's two players, on the room's thread
    Tally tally;
    // These starting values shut the window: no moment is past the first and before the second, so
    // ticks stay silent until both are set.
    std::atomic<std::int64_t> firstShot = INT64_MAX, lastShot = INT64_MIN;
    double cpuSeconds = 0;
    {
        const auto fire = [&](std::size_t index) {
            std::minstd_rand random(index);
            // A start somewhere within one period spreads the players' events out instead of
            // sending them in bursts. The seed is the player's index, so the spread is the same in
            // each run.
            const auto offset = std::chrono::nanoseconds(random() % period.count());
            players[index]->Every(offset, period, [&, index] {
                const std::int64_t now = Ticks(Clock::now());
                if (now < firstShot || now >= lastShot) return;
                players[index]->Ask(TimedEvent(++tally.sent));
            });
            players[index]->Listen([&, &relay = relays[index]](const wire::RoomNews& news) {
                const auto* event = std::get_if<wire::EventNews>(&news);
                if (!event) return;
                if (const auto since = SinceSent(event->content)) relay.Add(*since);
                // Counted even if the content yields no time, so that a missing sample is not
                // taken for a lost event.
                ++tally.heard;
            });
        };
        // A room that the server's bounds refuse is told apart from a fault.
        const auto refused = [&](const wire::Answer& made) {
            if (const auto* refusal = std::get_if<wire::RoomRefusal>(&made)) {
                const std::lock_guard lock(tally.mutex);
                if (tally.refused++ == 0) tally.refusal = refusal->message;
            } else if (const auto* refusal = std::get_if<wire::Refusal>(&made)) {
                run.faults.Add("a room cannot be made: " + refusal->reason);
            } else {
                return false;
            }
            ++tally.decided;
            return true;
        };
        const auto seat = [&](std::size_t room) {
            const std::string name = "battle " + std::to_string(room + 1);
            // The join waits for the answer to this, since it finds the room by its name.
            players[2 * room]->Try(wire::CreateRoom{name, {.maxPlayers = 2}},
                                   [&, name, room](const wire::Answer& made) {
                                       if (refused(made)) return;
                                       players[2 * room + 1]->Ask(wire::JoinRoom{name}, [&, room](const wire::Answer&) {
                                           fire(2 * room);
                                           fire(2 * room + 1);
                                           ++tally.seated;
                                           ++tally.decided;
                                       });
                                   });
        };
        // Comes after the callbacks, `tally` and `relays`, which its threads use, and so is
        // destroyed before them.
        Loops loops(options.threads, options.groups);
        // Dividing by two puts a room's players on the same thread: 6 and 7 both give 3. That is
        // why `ready` can be plain integers.
        JoinAll(
            loops, run, players, true, [](std::size_t index) { return index / 2; },
            [&](std::size_t index) {
                if (++ready[index / 2] == 2) seat(index / 2);
            });
        const auto most = std::chrono::duration<double>(players.size() / kLeastSeatsASecond) + kSlack;
        if (!Await([&] { return tally.decided == static_cast<int>(rooms); }, most)) {
            run.faults.Add("only " + std::to_string(tally.decided) + " of " + std::to_string(rooms) +
                           " rooms were seated in time");
        }
        // Every player's first tick has come by then.
        const auto start = Clock::now() + 2 * period;
        const auto end =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.battleSeconds));
        lastShot = Ticks(end);
        firstShot = Ticks(start);
        std::this_thread::sleep_until(start);
        // Read only once the window opens, so that signing in and seating do not count as battle
        // time.
        const double cpuBefore = run.server->CpuSeconds();
        std::this_thread::sleep_until(end);
        cpuSeconds = run.server->CpuSeconds() - cpuBefore;
        // Whether this succeeds is not checked here, as the comparison of `heard` and `sent` below
        // reports what is lacking.
        Await([&] { return tally.heard == tally.sent; }, kDraining);
    }
    if (tally.refused > 0) {
        std::cout << "battles: the server refused " << tally.refused << " of " << rooms << " rooms: " << tally.refusal
                  << std::endl;
    }
    Samples relay;
    // The percentiles are taken over all samples together, not averaged from those of each player.
    for (const Samples& samples : relays) relay.Merge(samples);
    const std::int64_t sent = tally.sent, heard = tally.heard;
    if (heard != sent) {
        run.faults.Add(std::to_string(sent - heard) + " of " + std::to_string(sent) +
                       " events were not relayed in time");
    }
    Print("battles played", static_cast<std::int64_t>(tally.seated));
    Print("battle relay p50", relay.Microseconds(0.5), "µs");
    Print("battle relay p99", relay.Microseconds(0.99), "µs");
    Print("battle relay max", relay.Microseconds(1), "µs");
    Print("battle events relayed a second", static_cast<double>(heard) / options.battleSeconds, "");
    Print("server processor during battles", Share(cpuSeconds, options.battleSeconds), "% of a core");
}
