/*
 * Keeps a battle crowded with wardens on both sides and times its frames, so that crowds of
 * different sizes can be compared. The constructor builds the maze for both sides and runs a
 * warm-up that fills it little by little. Each `TakeTurn` then adds thirty frame times to
 * `times_`, from which `Percentile` reads. Wardens are topped up before a frame's clock starts, so
 * releasing them is not part of its time.
 */
#include "crowded_battle.h"

#include <chrono>

#include "battle/layers.h"
#include "battle/wardens/send_queue.h"
#include "scenes/balance/card_set.h"

namespace {

constexpr int kBands = 6;
constexpr int kImmortal = 1000000;
constexpr int kReleasesAFrame = 2;  // a side's, so that a crowd spreads along the maze
constexpr double kWarmUpSeconds = 60;
constexpr int kFramesATurn = 30;

}  // namespace

std::vector<Cell> LongMaze() {
    std::vector<Cell> cells;
    for (int band = 0; band < kBands; ++band) {
        // Even bands stand in columns 0 to 8 and odd ones in columns 2 to 10, in rows 1, 4, 7 and
        // so on up to 16.
        for (int tree = 0; tree < 5; ++tree) cells.push_back({tree * 2 + (band % 2) * 2, band * 3 + 1});
    }
    return cells;
}

CrowdedBattle::CrowdedBattle(int wardens)
    : game_({.setup = {.lives = kImmortal, .opponentLives = kImmortal, .startSparthen = kImmortal}}),
      wardens_(wardens) {
    const std::vector<Cell> maze = LongMaze();
    for (std::size_t i = 0; i < maze.size(); ++i) {
        if (!Build(game_, kMazeKinds[i % 4], maze[i])) throw std::runtime_error("the maze could not be built");
        GrowOpposing(game_, kMazeKinds[i % 4], maze[i]);
    }
    for (int frame = 0; frame < kWarmUpSeconds * Driver::kFramesPerSecond; ++frame) {
        TopUp(kReleasesAFrame);
        game_.Frames();
    }
}

void CrowdedBattle::TakeTurn(const std::function<void()>& alsoEachFrame) {
    for (int frame = 0; frame < kFramesATurn; ++frame) {
        TopUp(wardens_);
        const auto start = std::chrono::steady_clock::now();
        game_.Frames();
        if (alsoEachFrame) alsoEachFrame();
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        times_.push_back(time.count());
    }
}

double CrowdedBattle::Percentile(double share) {
    std::ranges::sort(times_);
    // The index is cut to a whole number: of 1200 times, a share of 0.99 gives 1187.01 and so
    // entry 1187. At least one frame must have been timed.
    return times_[static_cast<std::size_t>(share * (times_.size() - 1))];
}

void CrowdedBattle::TopUp(int most) {
    // Several battles can be alive at once, so this one is made current before its objects are
    // looked up or added to.
    game_.engine.MakeCurrent();
    if (bases_.empty()) bases_ = FindAllByType<ZivozudLife>();
    for (int owner : {1, 2}) {
        // With 300 wardens in all, a side that has released 160, of which 20 have arrived, has 140
        // on the way and lacks 10.
        const int missing = wardens_ / 2 - (released_[owner - 1] - Arrived(owner));
        for (int i = 0; i < std::min(missing, most); ++i) {
            const EnnemyData& card = CardSet::Get().wardens.at(WardenCode(1 + next_++ % 8));
            ReleaseWarden({owner, &card, next_, kImmortal});
            ++released_[owner - 1];
        }
    }
}

// Nothing dies, so those that have gone are those that the other side's base has counted. Reading its lives, and not
// each warden, leaves the processor's caches between the timed frames as the frames left them.
int CrowdedBattle::Arrived(int owner) const {
    const auto base = std::ranges::find(bases_, OpponentOf(owner), [](const auto& base) { return base->ownerID; });
    if (base == bases_.end()) throw std::runtime_error("the battle has no base of the other side");
    return kImmortal - static_cast<int>((*base)->ennemyCurrentHealth);
}
