#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/wardens/send_queue.h"
#include "crowded_battle.h"
#include "scenes/balance/card_set.h"

namespace {

constexpr int kImmortal = 1000000;

// A step without drawing. The two crowds take turns, so that whatever else the computer does slows both alike.
void CrowdedStep(benchmark::State& state) {
    CrowdedBattle crowd(300);
    CrowdedBattle tenfold(3000);
    // Whichever goes second finds the processor trained on the same work, so they also take turns at that.
    CrowdedBattle* first = &crowd;
    CrowdedBattle* second = &tenfold;
    for (auto _ : state) {
        first->TakeTurn();
        second->TakeTurn();
        std::swap(first, second);
    }
    state.counters["median_ms"] = crowd.Percentile(0.5);
    state.counters["p99_ms"] = crowd.Percentile(0.99);
    state.counters["tenfold_ratio"] = tenfold.Percentile(0.5) / crowd.Percentile(0.5);
}
BENCHMARK(CrowdedStep)->Iterations(40)->Unit(benchmark::kMillisecond);

// Both sides with a small maze, sending five wardens every ten seconds, for the whole of the clock.
void OrdinaryBattle(benchmark::State& state) {
    constexpr double kBattleSeconds = 240;
    constexpr int kSendEvery = 10;
    double simulated = 0, taken = 0;
    for (auto _ : state) {
        Battle game({.setup = {.lives = kImmortal, .opponentLives = kImmortal, .startSparthen = 500}});
        const std::vector<Cell> maze = LongMaze();
        for (std::size_t i = 0; i < maze.size() / 2; ++i) {
            Build(game, kMazeKinds[i % 4], maze[i]);
            GrowOpposing(game, kMazeKinds[i % 4], maze[i]);
        }
        int next = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int second = 0; second < kBattleSeconds; second += kSendEvery) {
            game.engine.MakeCurrent();
            for (int i = 0; i < 5; ++i) {
                for (int owner : {1, 2}) ReleaseWarden({owner, &CardSet::Get().wardens.at(WardenCode(1 + i)), ++next});
            }
            game.Run(kSendEvery);
        }
        taken += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += kBattleSeconds;
    }
    state.counters["faster_than_real_time"] = simulated / taken;
}
BENCHMARK(OrdinaryBattle)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
