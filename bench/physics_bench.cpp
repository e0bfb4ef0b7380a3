/*
 * Measures how much thousands of colliders that never move add to a physics step. Two games have
 * the same 300 movers, and one of them also has a field of still boxes, whose layer and place
 * differ from case to case. Each `TimedGame` warms up for one round and then records the mean step
 * of each turn, and the medians of the two are compared.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/engine/engine.h"
#include "platform/engine/host/temporary_folder.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace {

constexpr int kMovers = 300;
constexpr int kStill = 5000;
constexpr int kStepsPerTurn = 100;  // one round of the movers
constexpr int kMoverLayer = 1;
constexpr int kIgnoredLayer = 2;
constexpr int kHeededLayer = 3;

// Goes round a circle at a warden's pace, into and out of its neighbours.
class Mover : public Component {
public:
    Vec2 hub;
    float degrees = 0;

private:
    void Update() override {
        // At 180 degrees a second, `kStepsPerTurn` steps make a full round only if a fixed step is
        // 0.02 seconds. Change one and the other has to follow, or turns would time different
        // stretches of the circle.
        degrees += 180 * Time::DeltaTime();
        gameObject().SetPosition(hub + Vec2::AtAngle(degrees) * 0.3f);
    }
};

struct StillField {
    int count = 0;
    int layer = 0;
    Vec2 corner;
};

void BuildScene(const StillField& still) {
    // Only this pair of layers is set to be ignored, so movers still heed each other and
    // `kHeededLayer`.
    Physics::IgnoreContacts(LayerMask::Of(kMoverLayer), LayerMask::Of(kIgnoredLayer));
    for (int i = 0; i < kMovers; ++i) {
        GameObject& object = GameObject::Create("mover");
        object.SetLayer(kMoverLayer);
        object.Add<CircleCollider>(0.15f).SetMakesContacts(true);
        auto& mover = object.Add<Mover>();
        // Hubs are 0.6 apart, twice the radius of a round, so movers on neighbouring circles can
        // meet. The 137 degrees from one to the next keep them out of step.
        mover.hub = Vec2(i % 15, i / 15) * 0.6f;
        mover.degrees = i * 137.f;
    }
    for (int i = 0; i < still.count; ++i) {
        GameObject& object = GameObject::Create("still");
        object.SetLayer(still.layer);
        object.SetPosition(still.corner + Vec2(i % 50, i / 50) * 0.3f);
        object.Add<BoxCollider>(Vec2{0.27f, 0.27f});
    }
}

class TimedGame {
public:
    explicit TimedGame(StillField still)
        : engine_({.dataDir = folder_.Path(), .scenes = {{0, "Bench", [still] { BuildScene(still); }}}}) {
        for (int warmUp = 0; warmUp < kStepsPerTurn; ++warmUp) engine_.Step(Time::kFixedStep);
    }

    void TakeTurn() {
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < kStepsPerTurn; ++step) engine_.Step(Time::kFixedStep);
        const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
        times_.push_back(time.count() / kStepsPerTurn);
    }

    double MedianMicroseconds() {
        std::ranges::sort(times_);
        // With an even number of turns this is the upper of the middle two: of ten, the sixth.
        return times_[times_.size() / 2];
    }

private:
    // Stands before `engine_`, which is given its path, and so is also removed after it.
    TemporaryFolder folder_;
    Engine engine_;
    std::vector<double> times_;
};

// The two games take turns, so whatever else the computer does slows both alike. The ratio should stay under 1.05.
void StillColliders(benchmark::State& state, StillField still) {
    TimedGame bare({});
    TimedGame crowded(still);
    // Whichever goes second finds the processor trained on the same work, so they also take turns at that.
    TimedGame* first = &bare;
    TimedGame* second = &crowded;
    for (auto _ : state) {
        first->TakeTurn();
        second->TakeTurn();
        std::swap(first, second);
    }
    state.counters["bare_us"] = bare.MedianMicroseconds();
    state.counters["ratio"] = crowded.MedianMicroseconds() / bare.MedianMicroseconds();
}

BENCHMARK_CAPTURE(StillColliders, none_as_a_control, {});
BENCHMARK_CAPTURE(StillColliders, underfoot_on_an_ignored_layer, {kStill, kIgnoredLayer, {-1, -1}});
BENCHMARK_CAPTURE(StillColliders, alongside_on_a_heeded_layer, {kStill, kHeededLayer, {9, -1}});
BENCHMARK_CAPTURE(StillColliders, alongside_on_the_same_layer, {kStill, kMoverLayer, {9, -1}});

}  // namespace
