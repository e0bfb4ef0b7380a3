#include <gtest/gtest.h>

#include "frontend/tutorial/tutorial_manager.h"
#include "scenes/balance/growth_table.h"
#include "scenes/balance/reward_lists.h"
#include "support/stage.h"

namespace {

// The lobby's first-seed guide has the new player grow the saber tree with what the tutorial's chests paid.
TEST(StoryRewards, TheTutorialsChestsPayForTheSaberTreesFirstGrowth) {
    Stage stage;
    const std::vector<std::vector<RewardTypeList>>& chests = RewardLists::Get().story;
    ASSERT_GE(chests.size(), static_cast<std::size_t>(TutorialManager::kLevels));
    int souls = 0;
    for (int level = 0; level < TutorialManager::kLevels; ++level) {
        for (const RewardTypeList& reward : chests[level]) {
            if (reward.itemReward == RewardTypeList::ItemReward::soulQty) souls += reward.rewardQty;
        }
    }
    EXPECT_GE(souls, GrowthTable::Get().trees.at(DTtype::saberTree).front().soulsCost);
}

}  // namespace
