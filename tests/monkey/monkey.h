#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "monkey/watchdog.h"
#include "support/game.h"
#include "support/scripted_player.h"

// How one monkey plays.
struct MonkeyOptions {
    std::string profile = "{}";  // of the first launch
    bool firstSignIn = true;     // the first launch asks for a name
    std::uint64_t seed = 1;      // the monkey's and the game's
    double gameSeconds = 600;
    std::string language = "en";
    bool verbose = false;                 // every action to the standard error
    std::vector<SceneDefinition> scenes;  // instead of the game's, to try the monkey's checks
};

// What the monkey saw.
struct MonkeyReport {
    double gameSeconds = 0;
    long steps = 0;
    int battles = 0;  // entered
    int restarts = 0;
    int linkCuts = 0;
    // The game's heap in use at the lobby after each battle, in bytes; empty where it cannot be read.
    std::vector<std::size_t> heapAfterBattles;
    std::string failure;  // empty when none
};

// A seeded random player of the whole game: it taps, drags, turns the wheel, strikes keys and waits, cuts the link now
// and then and launches the game again on the same data folder. It prefers the ways into a battle, and in a battle the
// cards and the send buttons. For the same seed it does the same, so a failure's seed and step replay it.
//
// A crash is the process's end, a hang the watchdog's. A screen without a way out is a failure of the run: no control
// to press, no battle and the same scene for `kStuckSeconds` of game time while the link is up.
class Monkey {
public:
    static constexpr double kStuckSeconds = 180;
    // A battle's scene that has not been left for this long.
    static constexpr double kLongestBattleSeconds = 1800;

    explicit Monkey(MonkeyOptions options);
    ~Monkey();

    MonkeyReport Run();

private:
    void Launch();
    void Step();
    void Look();
    void Act();
    void ActInBattle();
    void ActElsewhere();
    void TapPreferred();
    void TapAnyControl();
    void TapAnywhere();
    void DragCard();
    void PlaySensibly();
    void DragAnywhere();
    void Wait(double shortest, double longest);
    void Fail(const std::string& why);

    double Now();  // game seconds over all launches
    double Uniform(double low, double high);
    bool Chance(double probability);
    Vec2 AnyPoint();
    void Note(const std::string& action);

    MonkeyOptions options_;
    std::mt19937_64 random_;
    Watchdog watchdog_;
    TemporaryFolder data_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<ScriptedPlayer> sensible_;  // of this battle
    double earlierLaunches_ = 0;                // game seconds of the launches before this one
    MonkeyReport report_;
    std::deque<std::string> lastActions_;

    ScreenReading screen_;
    bool inBattle_ = false;
    bool heapDue_ = false;  // a battle has ended and the lobby has not yet been seen
    std::string stuckScene_;
    double stuckSince_ = 0;
    const class PlayerInfo* battle_ = nullptr;  // the one seen last
    float battleTime_ = 0;                      // on its clock
    double battleSince_ = 0;
    std::string scene_;
    std::optional<double> netUpAt_;
};
