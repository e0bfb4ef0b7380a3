/*
 * Plays each row of kLevels over a range of seeds and holds the number of wins and the median
 * length to the row's bounds. A row's Scene builds a game that stands at the start of its battle;
 * a ScriptedPlayer then steps it to the end or to a time limit, and ComputerPlaysFair looks at the
 * rival after each step. The figures are gathered over all the seeds first and judged together,
 * after the report line is printed.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "battle/base/zivozud_life.h"
#include "battle/layers.h"
#include "frontend/flow/scene_index.h"
#include "frontend/intro/panel_initializing.h"
#include "opponent/bot_sparthen.h"
#include "platform/pathfinding.h"
#include "platform/text_format.h"
#include "progression/story/story_choice.h"
#include "progression/story/story_duel_start.h"
#include "scenes/battle/interface/intro_panel.h"
#include "scenes/battle/pieces/computer_side.h"
#include "support/battle.h"
#include "support/guide.h"
#include "support/scripted_player.h"
#include "support/seeds.h"
#include "support/sign_in.h"
#include "support/story_play.h"

// Whole battles of the scripted player, over many seeds: how often each level is won, and how long it lasts. The
// report line of each level is the figure to watch when the balance changes.

namespace {

// Seconds on the battle's clock. A battle that reaches this limit fails the test and counts
// neither as a win nor as a loss.
constexpr double kLongestBattle = 600;

// A game at the start of the battle, played with that seed. Shared, so that a battle is destroyed as what it is.
using Scene = std::function<std::shared_ptr<Game>(std::uint64_t seed)>;

std::shared_ptr<Game> FirstStoryLevel(std::uint64_t seed) {
    auto game = std::make_shared<Game>(GameOptions{.profile = ProfileWith("{}"), .seed = seed});
    // The scene makers throw where a test would use ASSERT, because ASSERT works only in functions
    // that return void. GoogleTest reports the exception as a failure of the running test.
    if (SignIn(*game) != "Story") throw DriverError("a new player does not start in the story");
    SkipTheGuide(*game);
    return game;
}

// The story level after those won, against the computer.
Scene StoryLevelAfter(const std::string& won) {
    // The text is captured by copy because the returned function is called long after the argument
    // is gone. With "lvl1": true the profile reads {"Story": {"GrowSeed": false, "lvl1": true}}.
    return [won](std::uint64_t seed) {
        auto game = std::make_shared<Game>(
            GameOptions{.profile = ProfileWith(R"({"Story": {"GrowSeed": false, )" + won + "}}"), .seed = seed});
        if (SignIn(*game) != "Story") throw DriverError("the player does not start in the story");
        SkipTheGuide(*game);
        return game;
    };
}

// A later story level, picked on the world map by a player who has won those before it.
Scene StoryLevelOnTheMap(int number) {
    return [number](std::uint64_t seed) {
        auto game = std::make_shared<Game>(GameOptions{.profile = ProfileAfterLevel(number - 1), .seed = seed});
        if (SignIn(*game) != "Lobby") throw DriverError("the player does not start in the lobby");
        OpenLevelOnTheMap(*game, number);
        SkipTheGuide(*game);
        return game;
    };
}

// Half-ground level `number` picked on the map by a player past the first story levels, the levels before it won.
Scene HalfLevel(int number) {
    return [number](std::uint64_t seed) {
        std::string won = "\"GrowSeed\": true";
        // For level 3 this adds "lvl1Half": true and "lvl2Half": true; for level 1 it adds
        // nothing.
        for (int before = 1; before < number; ++before) won += Text(", \"lvl", before, "Half\": true");
        auto game =
            std::make_shared<Game>(GameOptions{.profile = VeteranWith(R"({"Story": {)" + won + "}}"), .seed = seed});
        if (SignIn(*game) != "Lobby") throw DriverError("the player does not start in the lobby");
        // The static calls below name no game, so this game's engine is made current first. The
        // choice is written before the scene is loaded, so that it is in place when the story
        // scene starts.
        game->engine.MakeCurrent();
        StoryChoice::Current() = {.level = number, .half = true};
        Scenes::Load(kStoryScene);
        if (!game->UntilScene("Story", 5)) throw DriverError("the half-ground level does not load");
        SkipTheGuide(*game);
        return game;
    };
}

// A battle against a computer profile of that level, with a new player's cards.
Scene DuelAgainst(BotLvl level) {
    return [level](std::uint64_t seed) -> std::shared_ptr<Game> {
        return std::make_shared<Battle>(
            BattleOptions{.add =
                              [level](BattleScene& battle) {
                                  BotChatNoir& rival = AddComputerSide(battle, true, level);
                                  PanelInitializing& intro = AddIntroPanel(battle);
                                  // The start needs both the rival and the intro panel, so they
                                  // are added to the battle before it.
                                  GameObject::Create("StoryDuelStart").Add<StoryDuelStart>().Set(rival, intro);
                              },
                          .trees = {TreeCode::arrowTree, TreeCode::canonTree},
                          .wardens = {WardenCode::spikeep, WardenCode::steelant, WardenCode::spidone},
                          .game = {.profile = ProfileWith("{}"), .seed = seed}});
    };
}

// The computer never spends more than it has, and never cuts the way of the player's wardens to its base.
void ComputerPlaysFair(Game& game, std::uint64_t seed) {
    constexpr float kReach = 0.15f;
    game.engine.MakeCurrent();
    const BotChatNoir* bot = BotChatNoir::botChatNoir;
    // Nothing is checked in a battle without a computer side, or before that side has begun to
    // play.
    if (!bot || !bot->botPlaying || !bot->botSpawnStart) return;
    EXPECT_GE(bot->botSparthen->currentSparthen, 0) << "seed " << seed;
    const Vec2 base = PlayerInfo::playerInfo->myOpponentZivozudLife->gameObject().Position();
    const Path way = Pathfinding::Graph(Graph::kTheirs).FindPath(bot->botSpawnStart->Position(), base);
    // The last point is measured as well, so a way that stops short of the base fails just as an
    // empty one does.
    EXPECT_TRUE(!way.points.empty() && Distance(way.points.back(), base) <= kReach)
        << "seed " << seed << " at " << Board(game).time << " s";
}

// Both ends of each range are allowed. A row with 0 for fewestWins and mostWins demands that no
// battle be won, as the rows left alone do, and a shortest of 0 sets no lower bound on the median.
struct Expectation {
    float fewestWins;  // shares of the seeds
    float mostWins;
    // Within which the median battle ends, in seconds.
    double shortest;
    double longest;
};

struct Level {
    // Used in the report line and, reworked, as the test's name, so it must stay unique even
    // without its commas.
    std::string name;
    Scene scene;
    ScriptedKnobs knobs;
    Expectation expected;
};

// The player is still stepped, which moves the battle on, but it neither builds nor sends.
const ScriptedKnobs kIdle{.build = false, .send = false};
const ScriptedKnobs kSlowHand{.secondsBetweenMoves = 6};

// A row holds only the function that makes its game; no game is started until the test calls it
// with a seed. Empty knobs leave the scripted player at its defaults.
const Level kLevels[] = {
    {"level 1", FirstStoryLevel, {}, {.fewestWins = 0.9f, .mostWins = 1, .shortest = 180, .longest = 360}},
    {"level 1, slow hand",
     FirstStoryLevel,
     kSlowHand,
     {.fewestWins = 0.9f, .mostWins = 1, .shortest = 180, .longest = 360}},
    {"level 1, left alone", FirstStoryLevel, kIdle, {.fewestWins = 0, .mostWins = 0, .shortest = 60, .longest = 360}},
    {"level 2, against stupidBot",
     StoryLevelAfter(R"("lvl1": true)"),
     {},
     {.fewestWins = 0.85f, .mostWins = 1, .shortest = 180, .longest = 360}},
    {"level 2, left alone",
     StoryLevelAfter(R"("lvl1": true)"),
     kIdle,
     {.fewestWins = 0, .mostWins = 0, .shortest = 0, .longest = 360}},
    {"level 3, against youngBuds",
     StoryLevelAfter(R"("lvl1": true, "lvl2": true)"),
     {},
     {.fewestWins = 0.85f, .mostWins = 1, .shortest = 180, .longest = 360}},
    {"level 4, fliers",
     StoryLevelOnTheMap(4),
     {},
     {.fewestWins = 0.95f, .mostWins = 1, .shortest = 180, .longest = 300}},
    {"level 4, left alone",
     StoryLevelOnTheMap(4),
     kIdle,
     {.fewestWins = 0, .mostWins = 0, .shortest = 0, .longest = 300}},
    {"level 5, double waves",
     StoryLevelOnTheMap(5),
     {},
     {.fewestWins = 0.9f, .mostWins = 1, .shortest = 180, .longest = 300}},
    {"level 6, against youngBuds with spells",
     StoryLevelOnTheMap(6),
     {},
     {.fewestWins = 0.9f, .mostWins = 1, .shortest = 150, .longest = 300}},
    {"level 6, left alone",
     StoryLevelOnTheMap(6),
     kIdle,
     {.fewestWins = 0, .mostWins = 0, .shortest = 0, .longest = 360}},
    {"level 7, the clock stages",
     StoryLevelOnTheMap(7),
     {},
     {.fewestWins = 0.85f, .mostWins = 1, .shortest = 180, .longest = 300}},
    {"level 8, against leaf",
     StoryLevelOnTheMap(8),
     {},
     {.fewestWins = 0.85f, .mostWins = 1, .shortest = 180, .longest = 330}},
    {"half level 1", HalfLevel(1), {}, {.fewestWins = 0.85f, .mostWins = 1, .shortest = 150, .longest = 240}},
    {"half level 1, left alone", HalfLevel(1), kIdle, {.fewestWins = 0, .mostWins = 0, .shortest = 0, .longest = 360}},
    {"half level 2", HalfLevel(2), {}, {.fewestWins = 0.85f, .mostWins = 1, .shortest = 150, .longest = 240}},
    {"half level 3", HalfLevel(3), {}, {.fewestWins = 0.85f, .mostWins = 1, .shortest = 150, .longest = 240}},
    {"against leaf",
     DuelAgainst(BotLvl::leaf),
     {},
     {.fewestWins = 0.3f, .mostWins = 0.8f, .shortest = 180, .longest = 360}},
    {"against leaf, left alone",
     DuelAgainst(BotLvl::leaf),
     kIdle,
     {.fewestWins = 0, .mostWins = 0, .shortest = 0, .longest = 360}},
};

// GoogleTest finds this function by the type of its argument and uses it to print the parameter,
// which would otherwise appear as raw bytes.
void PrintTo(const Level& level, std::ostream* out) {
    *out << level.name;
}

// Cuts the fraction off and pads the seconds to two digits: 185.9 becomes 185, then 3, 0 and 5,
// which reads 3:05.
std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return Text(whole / 60, ':', whole % 60 / 10, whole % 10);
}

class Simulation : public testing::TestWithParam<Level> {};

TEST_P(Simulation, WinsAsOftenAsItShouldInATypicalTime) {
    const Level& level = GetParam();
    const SeedRange seeds = AskedSeeds("VERDANQUILL_", 20, 3);
    int wins = 0;
    std::vector<double> durations;
    std::vector<int> livesLeft;  // after the wins
    for (int seed = seeds.first; seed < seeds.end(); ++seed) {
        const std::shared_ptr<Game> game = level.scene(seed);
        ScriptedPlayer player(*game, seed, level.knobs);
        while (!player.Ended() && Board(*game).time < kLongestBattle) {
            player.Step();
            ComputerPlaysFair(*game, seed);
        }
        EXPECT_TRUE(player.Ended()) << "seed " << seed << " still plays after " << Clock(kLongestBattle);
        // An unfinished battle is left out of the wins and the durations, but its seed still
        // counts in seeds.count below, so it weighs against fewestWins.
        if (!player.Ended()) continue;
        wins += player.Won();
        durations.push_back(player.Seconds());
        if (player.Won()) livesLeft.push_back(player.LivesLeft());
    }
    // The front(), back() and at() calls below need at least one finished battle.
    ASSERT_FALSE(durations.empty());
    std::ranges::sort(durations);
    std::ranges::sort(livesLeft);
    const int losses = static_cast<int>(durations.size()) - wins;
    // With an even number of battles this is the upper of the two middle values: of 20 durations,
    // the eleventh.
    const double median = durations.at(durations.size() / 2);
    std::cout << level.name << ": " << wins << (wins == 1 ? " win, " : " wins, ") << losses
              << (losses == 1 ? " loss, " : " losses, ") << Clock(durations.front()) << " to "
              << Clock(durations.back()) << " (median " << Clock(median) << ")";
    if (!livesLeft.empty()) std::cout << ", " << livesLeft.front() << " to " << livesLeft.back() << " lives left";
    std::cout << '\n';
    // The share is turned into a whole number of wins, rounded towards the stricter side. With 20
    // seeds 0.85 asks for 17 wins; with 3 seeds it gives 2.55 and asks for all 3. The small slack
    // keeps a product that lands a hair off a whole number from costing one win more, and the
    // upper bound does the same the other way round.
    EXPECT_GE(wins, std::ceil(level.expected.fewestWins * seeds.count - 1e-3f));
    EXPECT_LE(wins, std::floor(level.expected.mostWins * seeds.count + 1e-3f));
    EXPECT_GE(median, level.expected.shortest);
    EXPECT_LE(median, level.expected.longest);
}

// Test names take only letters, digits and underscores, so "level 1, slow hand" becomes
// "level_1_slow_hand". A new row with other punctuation needs a rule here.
INSTANTIATE_TEST_SUITE_P(Levels, Simulation, testing::ValuesIn(kLevels), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ',');
    std::ranges::replace(name, ' ', '_');
    return name;
});

}  // namespace
