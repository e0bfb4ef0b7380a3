#pragma once

#include <functional>

#include "support/guide.h"

// A story level of the full ground played from the world map, by the pointer, as a player who has won those before.

// The profile of a player who has won the first `won` levels, three at least, and so starts in the lobby.
std::string ProfileAfterLevel(int won);
// From the lobby or the map: picks level `number` on the map and plays it once it has loaded. Throws `DriverError` when
// the level is not open.
void OpenLevelOnTheMap(Driver& game, int number);

// How the level ended.
struct LevelPlayed {
    bool won = false;
    int livesLeft = 0;
    float seconds = 0;  // on the battle's clock
};
// Does what the level's guide says, and plays as the scripted player of that seed around it, until the battle ends.
LevelPlayed PlayTheLevel(Driver& game, int number, std::uint64_t seed);
// All of it, then the chest, back on the map.
LevelPlayed PlayFromTheMap(Driver& game, int number, std::uint64_t seed);

// The guide's lessons, done as `deeds` say until it speaks `lastWords`, then the scripted player of that seed until the
// rival's base falls; `afterLessons` runs in between. Throws `DriverError` when the guide sticks or the level is lost.
void PlayTheLessonsThenWin(Driver& game, GuideFollower::Deeds deeds, const std::string& lastWords, std::uint64_t seed,
                           const std::function<void()>& afterLessons = {});

// What the guide of half-ground level `number` asks, and the thought after which the player plays on alone.
struct Lessons {
    GuideFollower::Deeds deeds;
    std::string lastWords;
};
Lessons HalfLessons(Driver& game, int number);
// The cell by the bridge where the half-ground lessons plant their tree.
inline constexpr Cell kByTheBridge{4, 6};
// From the map: turns to the half trail, picks half level `number`, plays it by its lessons, and takes the chest.
void PlayHalfFromTheMap(Driver& game, int number, std::uint64_t seed);
