/*
 * Starts players a bounded number at a time, and waits for conditions by polling. Joining runs as
 * up to 64 chains: each starts one player, whose ready callback takes the next index from a shared
 * counter. The waits block the calling thread, while the chains go on from the links' threads.
 */
#include <atomic>
#include <thread>

#include "phases.h"

namespace {

// The loops, the run and the players are held by reference, so they must outlive the joining; the
// two functions are the queue's own.
struct Queue {
    Loops& loops;
    const Run& run;
    const std::vector<std::shared_ptr<Player>>& players;
    bool enterRooms;
    std::function<std::size_t(std::size_t)> threadOf;
    std::function<void(std::size_t)> ready;
    std::atomic<std::size_t> next = 0;
};

void JoinNext(const std::shared_ptr<Queue>& queue) {
    // Chains on different threads take from this counter, and the atomic step gives no index
    // twice. It may run past the end: with 2 players, 62 of the 64 first calls return at once.
    const std::size_t index = queue->next++;
    if (index >= queue->players.size()) return;
    queue->players[index]->Join(queue->loops, queue->run.server->Port(), queue->threadOf(index), queue->enterRooms,
                                [queue, index] {
                                    queue->ready(index);
                                    JoinNext(queue);
                                });
}

}  // namespace

bool Await(const std::function<bool()>& done, std::chrono::duration<double> most) {
    constexpr auto kPoll = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + most;
    // The condition is tested before the deadline, so one that already holds gives true even when
    // no time is allowed.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

void AwaitQuiet(const Run& run) {
    constexpr auto kSlice = std::chrono::milliseconds(200);
    constexpr double kQuiet = 0.1;  // of a core
    constexpr auto kMost = std::chrono::seconds(10);
    const double quiet = kQuiet * std::chrono::duration<double>(kSlice).count();
    double before = run.server->CpuSeconds();
    for (const auto deadline = std::chrono::steady_clock::now() + kMost; std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(kSlice);
        const double spent = run.server->CpuSeconds() - before;
        // A tenth of a core over 200 ms is 0.02 seconds of processor time.
        if (spent <= quiet) return;
        // Moves the baseline to the latest reading, so that each slice is judged alone.
        before += spent;
    }
}

void JoinAll(Loops& loops, const Run& run, const std::vector<std::shared_ptr<Player>>& players, bool enterRooms,
             const std::function<std::size_t(std::size_t)>& threadOf, std::function<void(std::size_t)> ready) {
    // The players' links hold it, and the last lets it go.
    const std::shared_ptr<Queue> queue(new Queue{loops, run, players, enterRooms, threadOf, std::move(ready)});
    for (int joining = 0; joining < kSignUpsAtOnce; ++joining) JoinNext(queue);
}

std::vector<std::shared_ptr<Player>> MakePlayers(const Run& run, const std::string& prefix, std::size_t count) {
    std::vector<std::shared_ptr<Player>> players;
    for (std::size_t made = 0; made < count; ++made) {
        players.push_back(std::make_shared<Player>("Load " + prefix + std::to_string(made + 1), run.faults));
    }
    return players;
}
