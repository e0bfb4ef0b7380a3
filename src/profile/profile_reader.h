#pragma once

#include "profile/player_data.h"

// Loads the player's node into the profile, the preferences, the level registries and the quests. Stops at the first
// required child that is missing or malformed, and gives its path.
std::optional<std::string> ReadProfile(const DataNode& user, PlayerDATA& profile);
