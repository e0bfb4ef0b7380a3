#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "monkey/monkey.h"

// The seeded monkey plays the whole game from a new, a mid-game and a maxed profile. Short runs here; the long run and
// its heap check are asked for by VERDANQUILL_MONKEY_HOURS, the game hours of each profile's run (docs/testing.md).
// VERDANQUILL_MONKEY_SEED replays another seed, VERDANQUILL_MONKEY_LANGUAGE plays in another language, and
// VERDANQUILL_MONKEY_VERBOSE=1 writes every action.

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapReadable = false;  // the sanitizer's allocator keeps its own books
constexpr double kShortRunSeconds = 10 * 60;
#else
constexpr bool kHeapReadable = true;
constexpr double kShortRunSeconds = 60 * 60;
#endif
// Battles before the heap has settled: the first ones load what the later ones reuse.
constexpr std::size_t kWarmUpBattles = 3;
// The lobby's caches hold more or less by what a launch has shown, so one battle's figure may lie a megabyte above
// another's. The least figure of a stretch of battles is a lobby with little cached, and a leak raises it as well: the
// line fitted through those floors gives the growth.
constexpr std::size_t kStretch = 10;
constexpr std::size_t kFewestStretches = 3;
constexpr double kGrowthAllowance = 2 * 1024;  // bytes a battle

std::string Fixture(const char* name) {
    std::ifstream file(std::filesystem::path(VERDANQUILL_MONKEY_PROFILES) / name);
    if (!file) throw std::runtime_error(std::string("no profile fixture ") + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<double> Hours() {
    const char* asked = std::getenv("VERDANQUILL_MONKEY_HOURS");
    if (!asked) return std::nullopt;
    const double hours = std::atof(asked);
    if (hours <= 0)
        throw std::invalid_argument(std::string("VERDANQUILL_MONKEY_HOURS is not a positive number: ") + asked);
    return hours;
}

std::string Language() {
    const char* asked = std::getenv("VERDANQUILL_MONKEY_LANGUAGE");
    return asked ? asked : "en";
}

std::uint64_t Seed(std::uint64_t otherwise) {
    const char* asked = std::getenv("VERDANQUILL_MONKEY_SEED");
    return asked ? std::strtoull(asked, nullptr, 10) : otherwise;
}

// Bytes a battle, by least squares through the floor of each whole stretch after the warm-up; none when there are too
// few stretches.
std::optional<double> Growth(const std::vector<std::size_t>& heap) {
    std::vector<std::pair<double, double>> floors;  // battle, bytes
    for (std::size_t start = kWarmUpBattles; start + kStretch <= heap.size(); start += kStretch) {
        const auto least = std::min_element(heap.begin() + start, heap.begin() + start + kStretch);
        floors.emplace_back(least - heap.begin(), *least);
    }
    if (floors.size() < kFewestStretches) return std::nullopt;
    const auto count = static_cast<double>(floors.size());
    double meanX = 0, meanY = 0;
    for (const auto& [x, y] : floors) meanX += x / count, meanY += y / count;
    double covariance = 0, variance = 0;
    for (const auto& [x, y] : floors) covariance += (x - meanX) * (y - meanY), variance += (x - meanX) * (x - meanX);
    return covariance / variance;
}

void Play(const char* fixture, bool firstSignIn, std::uint64_t seed) {
    const auto hours = Hours();
    const MonkeyOptions options{.profile = Fixture(fixture),
                                .firstSignIn = firstSignIn,
                                .seed = Seed(seed),
                                .gameSeconds = hours ? *hours * 3600 : kShortRunSeconds,
                                .language = Language(),
                                .verbose = std::getenv("VERDANQUILL_MONKEY_VERBOSE") != nullptr};
    const auto started = std::chrono::steady_clock::now();
    const MonkeyReport report = Monkey(options).Run();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;

    std::string heap;
    for (std::size_t bytes : report.heapAfterBattles) heap += ' ' + std::to_string(bytes);
    std::cout << "monkey " << fixture << " seed " << options.seed << ": " << report.gameSeconds / 3600
              << " game hours in " << wall.count() << " s, " << report.steps << " steps, " << report.battles
              << " battles, " << report.restarts << " restarts, " << report.linkCuts
              << " link cuts; heap after battles:" << (kHeapReadable ? heap : " not read under the sanitizers") << '\n';
    ASSERT_EQ(report.failure, "");
    EXPECT_GT(report.battles, 0) << "the monkey reaches battles";

    if (!kHeapReadable || !hours) return;  // only a long run has battles enough to judge the heap by
    const auto growth = Growth(report.heapAfterBattles);
    if (!growth) {
        std::cout << "monkey " << fixture << ": too few battles ended in the lobby to judge the heap by\n";
        return;
    }
    std::cout << "monkey " << fixture << ": the heap grows by " << *growth << " bytes a battle\n";
    EXPECT_LE(*growth, kGrowthAllowance) << "the heap grows from battle to battle:" << heap;
}

// Figures that scatter as the lobby's do, with and without a leak.
TEST(MonkeyHeap, ALeakShowsThroughTheScatterOfTheLobbysCaches) {
    const auto figures = [](double leak) {
        std::mt19937_64 random(5);
        std::vector<std::size_t> heap;
        for (int battle = 0; battle < 120; ++battle) {
            const double cached = random() % 5 < 2 ? 0 : 1'000'000 + static_cast<double>(random() % 600'000);
            heap.push_back(static_cast<std::size_t>(4'100'000 + cached + leak * battle + random() % 4'000));
        }
        return heap;
    };
    EXPECT_LT(Growth(figures(0)).value(), kGrowthAllowance / 4);
    EXPECT_GT(Growth(figures(2 * kGrowthAllowance)).value(), kGrowthAllowance);
    EXPECT_EQ(Growth(std::vector<std::size_t>(kWarmUpBattles + 2 * kStretch, 1)), std::nullopt);
}

TEST(Monkey, PlaysFromAFirstLaunch) {
    Play("new.json", true, 1);
}

TEST(Monkey, PlaysFromTheMiddleOfTheGame) {
    Play("mid_game.json", false, 2);
}

TEST(Monkey, PlaysFromAProfileWithEverythingWonAndGrown) {
    Play("maxed.json", false, 3);
}

TEST(Monkey, FailsOnAScreenWithoutAWayOutAndNamesItsScene) {
    const MonkeyReport report = Monkey({.seed = 4, .gameSeconds = 3600, .scenes = {{0, "DeadEnd", [] {}}}}).Run();
    EXPECT_THAT(report.failure, testing::HasSubstr("seed 4, step "));
    EXPECT_THAT(report.failure, testing::HasSubstr("nothing can be pressed in the scene DeadEnd"));
    EXPECT_LT(report.gameSeconds, Monkey::kStuckSeconds + 60);
}

TEST(MonkeyWatchdog, AbortsAStepThatOutlastsItsBoundAndNamesTheStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Watchdog watchdog(std::chrono::seconds(1));
            watchdog.Step("seed 5, step 9: wait 3");
            std::this_thread::sleep_for(std::chrono::seconds(4));
        },
        "hangs.*seed 5, step 9: wait 3");
}

}  // namespace
