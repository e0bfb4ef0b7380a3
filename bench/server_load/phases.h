#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "faults.h"
#include "player.h"
#include "server_child.h"

struct LoadOptions {
    int roundTrips = 1000;  // of the echo and of the idle relay
    int connections = 15'000;
    double signInSeconds = 3;
    int battles = 2000;
    double eventsPerSecond = 20;
    double battleSeconds = 30;
    int threads = 8;
    std::string groups;  // the key exchanges that the links offer; the system's when empty
};

// What every phase is given: the server, and where to tell what went wrong.
struct Run {
    const LoadOptions& options;
    ServerChild* server;  // none for the echo alone
    Faults& faults;
};

// Each prints its figures. The two round trips give their 99th percentile, in microseconds.
double RunEcho(const Run& run);
double RunIdleRelay(const Run& run);
void RunConnections(const Run& run);
void RunSignIns(const Run& run);
void RunBattles(const Run& run);

// --- What the phases share

inline constexpr int kSignUpsAtOnce = 64;

// Waits on this thread until `done` or until that much time has passed; true if `done`.
bool Await(const std::function<bool()>& done, std::chrono::duration<double> most);
// Until the server has finished with what came before, such as the links of the last phase, for a few seconds at most.
void AwaitQuiet(const Run& run);

// Joins each player on thread `threadOf(index)`, `kSignUpsAtOnce` at a time, and calls `ready` with its index on its
// link's thread.
void JoinAll(Loops& loops, const Run& run, const std::vector<std::shared_ptr<Player>>& players, bool enterRooms,
             const std::function<std::size_t(std::size_t)>& threadOf, std::function<void(std::size_t)> ready);

// Players named "Load PREFIX1" and on.
std::vector<std::shared_ptr<Player>> MakePlayers(const Run& run, const std::string& prefix, std::size_t count);
