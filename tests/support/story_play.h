#pragma once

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
