#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/wardens/send_queue.h"
#include "scenes/balance/card_set.h"
#include "support/battle.h"

namespace {

constexpr int kBands = 6;  // of five trees, each with a gap at the other end: a long maze
constexpr TreeCode kKinds[] = {TreeCode::arrowTree, TreeCode::saberTree, TreeCode::canonTree, TreeCode::manaTree};
constexpr int kImmortal = 1000000;
constexpr int kReleasesAFrame = 2;  // a side's, so that a crowd spreads along the maze
constexpr double kWarmUpSeconds = 60;
constexpr int kFramesATurn = 30;

std::vector<Cell> Maze() {
    std::vector<Cell> cells;
    for (int band = 0; band < kBands; ++band) {
        for (int tree = 0; tree < 5; ++tree) cells.push_back({tree * 2 + (band % 2) * 2, band * 3 + 1});
    }
    return cells;
}

// 60 trees, and as many wardens of each side on the other's maze as it takes to keep the count. Nothing dies.
class CrowdedBattle {
public:
    explicit CrowdedBattle(int wardens)
        : game_({.setup = {.lives = kImmortal, .opponentLives = kImmortal, .startSparthen = kImmortal}}),
          wardens_(wardens) {
        const std::vector<Cell> maze = Maze();
        for (std::size_t i = 0; i < maze.size(); ++i) {
            if (!Build(game_, kKinds[i % 4], maze[i])) throw std::runtime_error("the maze could not be built");
            GrowOpposing(game_, kKinds[i % 4], maze[i]);
        }
        for (int frame = 0; frame < kWarmUpSeconds * Driver::kFramesPerSecond; ++frame) {
            TopUp(kReleasesAFrame);
            game_.Frames();
        }
    }

    void TakeTurn() {
        for (int frame = 0; frame < kFramesATurn; ++frame) {
            TopUp(wardens_);
            const auto start = std::chrono::steady_clock::now();
            game_.Frames();
            const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
            times_.push_back(time.count());
        }
    }

    double Percentile(double share) {
        std::ranges::sort(times_);
        return times_[static_cast<std::size_t>(share * (times_.size() - 1))];
    }

private:
    // Those that have reached a base are replaced.
    void TopUp(int most) {
        game_.engine.MakeCurrent();
        std::erase_if(walking_, [](const Ref<LifeSystem>& warden) { return !warden; });
        for (int owner : {1, 2}) {
            const int missing = wardens_ / 2 - static_cast<int>(std::ranges::count(walking_, owner, Owner));
            for (int i = 0; i < std::min(missing, most); ++i) {
                const EnnemyData& card = CardSet::Get().wardens.at(WardenCode(1 + next_++ % 8));
                walking_.push_back(ReleaseWarden({owner, &card, next_, kImmortal}));
            }
        }
    }

    static int Owner(const Ref<LifeSystem>& warden) { return warden->ownerId; }

    Battle game_;
    int wardens_;
    int next_ = 0;
    std::vector<Ref<LifeSystem>> walking_;
    std::vector<double> times_;
};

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
        const std::vector<Cell> maze = Maze();
        for (std::size_t i = 0; i < maze.size() / 2; ++i) {
            Build(game, kKinds[i % 4], maze[i]);
            GrowOpposing(game, kKinds[i % 4], maze[i]);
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
