#pragma once

#include <vector>

#include "opponent/bot_player.h"

// The computer opponent's profiles of assets/balance/bots.json, checked as they are read.
struct BotProfiles {
    // The current engine's.
    static const BotProfiles& Get();

    BotProfiles();

    std::vector<BotPlayer> full;  // for the full grounds and solo scenes
    std::vector<BotPlayer> half;  // for the half ground, by the same index
};
