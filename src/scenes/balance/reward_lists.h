#pragma once

#include <vector>

#include "platform/per_engine.h"
#include "progression/rewards/give_reward.h"

class JsonAsset;

// One chest's list: entries of a currency and a count of at least 1.
std::vector<RewardTypeList> ReadChest(const JsonAsset& chest);

// The contents of the reward chests in assets/balance, checked as they are read.
struct RewardLists {
    // The current engine's; they last as long as it does.
    static const RewardLists& Get() { return PerEngine<RewardLists>(); }

    RewardLists();

    std::vector<std::vector<RewardTypeList>> story;      // entry N - 1: the chest of story level N
    std::vector<std::vector<RewardTypeList>> storyHalf;  // the same for the half-ground series
    int storySupplement = 0;                             // souls of the advertisement after a story chest
    int dailyDaysToWait = 1;
    std::vector<RewardTypeList> daily;
};
