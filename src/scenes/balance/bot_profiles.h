#pragma once

#include <array>
#include <vector>

#include "opponent/bot_build.h"
#include "opponent/bot_player.h"

// The computer opponent's profiles of assets/balance/bots.json, checked as they are read.
struct BotProfiles {
    // The current engine's.
    static const BotProfiles& Get();

    BotProfiles();

    std::vector<BotPlayer> full;  // for the full grounds and solo scenes
    std::vector<BotPlayer> half;  // for the half ground, by the same index
};

// The tree builder's part of the same file.
struct BotBuilderSettings {
    static constexpr int kKinds = 5;  // the four growing trees and the well

    static const BotBuilderSettings& Get();

    BotBuilderSettings();

    std::array<Vec2, kKinds> anchorOffsets;  // by kind
    BotOccupancyLayout full;
    BotOccupancyLayout half;
};

// Gives the builder its catalogue of trees and the layout of its occupancy grid.
void DressBotBuild(BotBuild& builder);
