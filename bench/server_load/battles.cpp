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
constexpr auto kSlack = 10s;
// Every player's first tick has come.
constexpr auto kWarmUp = 1s;
// What is still on its way when the battles end.
constexpr auto kDraining = 2s;

// One player's part, touched on its link's thread alone.
struct Side {
    Samples relay;
    std::int64_t sent = 0;
    std::int64_t heard = 0;
};

// What the rooms' threads tell the phase.
struct Seating {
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
    std::vector<Side> sides(players.size());
    std::vector<int> ready(rooms);  // of each room's two players, on the room's thread
    Seating seating;
    std::atomic<std::int64_t> firstShot = INT64_MAX, lastShot = INT64_MIN;
    double cpuSeconds = 0;
    {
        const auto fire = [&](std::size_t index) {
            std::minstd_rand random(index);
            const auto offset = std::chrono::nanoseconds(random() % period.count());
            players[index]->Every(offset, period, [&, index] {
                const std::int64_t now = Ticks(Clock::now());
                if (now >= firstShot && now < lastShot) players[index]->Ask(TimedEvent(++sides[index].sent));
            });
            players[index]->Listen([&side = sides[index]](const wire::RoomNews& news) {
                const auto* event = std::get_if<wire::EventNews>(&news);
                if (!event) return;
                if (const auto since = SinceSent(event->content)) side.relay.Add(*since);
                ++side.heard;
            });
        };
        const auto seat = [&](std::size_t room) {
            const std::string name = "battle " + std::to_string(room + 1);
            players[2 * room]->Try(wire::CreateRoom{name, {.maxPlayers = 2}}, [&, name, room](const wire::Answer& made) {
                if (const auto* refusal = std::get_if<wire::RoomRefusal>(&made)) {
                    const std::lock_guard lock(seating.mutex);
                    if (seating.refused++ == 0) seating.refusal = refusal->message;
                    ++seating.decided;
                    return;
                }
                players[2 * room + 1]->Ask(wire::JoinRoom{name}, [&, room](const wire::Answer&) {
                    fire(2 * room);
                    fire(2 * room + 1);
                    ++seating.seated;
                    ++seating.decided;
                });
            });
        };
        Loops loops(options.threads, options.groups);
        JoinAll(loops, run, players, true, [](std::size_t index) { return index / 2; }, [&](std::size_t index) {
            if (++ready[index / 2] == 2) seat(index / 2);
        });
        const auto most = std::chrono::duration<double>(players.size() / kLeastSeatsASecond) + kSlack;
        if (!Await([&] { return seating.decided == static_cast<int>(rooms); }, most)) {
            run.faults.Add("only " + std::to_string(seating.decided) + " of " + std::to_string(rooms) +
                           " rooms were seated in time");
        }
        const auto start = Clock::now() + kWarmUp;
        const auto end = start + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(options.battleSeconds));
        lastShot = Ticks(end);
        firstShot = Ticks(start);
        std::this_thread::sleep_until(start);
        const double cpuBefore = run.server->CpuSeconds();
        std::this_thread::sleep_until(end);
        cpuSeconds = run.server->CpuSeconds() - cpuBefore;
        std::this_thread::sleep_for(kDraining);
    }
    if (seating.refused > 0) {
        std::cout << "battles: the server refused " << seating.refused << " of " << rooms
                  << " rooms: " << seating.refusal << std::endl;
    }
    Samples relay;
    std::int64_t sent = 0, heard = 0;
    for (const Side& side : sides) {
        relay.Merge(side.relay);
        sent += side.sent;
        heard += side.heard;
    }
    if (heard != sent) run.faults.Add(std::to_string(sent - heard) + " of " + std::to_string(sent) + " events were not relayed");
    Print("battles played", seating.seated, "");
    Print("battle relay p50", relay.Microseconds(0.5), "µs");
    Print("battle relay p99", relay.Microseconds(0.99), "µs");
    Print("battle relay max", relay.Microseconds(1), "µs");
    Print("battle events relayed a second", static_cast<double>(heard) / options.battleSeconds, "");
    Print("server processor during battles", cpuSeconds / options.battleSeconds * 100, "% of a core");
}
