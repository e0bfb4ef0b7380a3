#pragma once

#include "progression/rewards/give_reward.h"
#include "scenes/widgets/basics.h"

// What sets one reward chest apart from another.
struct ChestSettings {
    std::string name;  // of its panel
    std::vector<RewardTypeList> rewards;
    bool storyMode = false;
    bool useSupplementReward = false;
    bool useIntersticialAd = false;
    bool updatePlayerLobby = false;
    int supQty = 0;
    std::string adRefBattleReward;
};

// The canvas of the scene's chests and of what presents rewards, over its other screens.
GameObject& ChestScreen();

// A hidden panel over the whole screen with a chest to tap, its gains and a continue button, whose click is the
// caller's to bind; the chest itself goes on `holder`, and a tap on it hands out the next entry.
GiveReward& AddChestPanel(GameObject& screen, GameObject& holder, const ChestSettings& settings);
