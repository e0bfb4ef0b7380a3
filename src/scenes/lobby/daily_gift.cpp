/*
 * Places a pulsing gift button on the lobby and joins it to a chest panel: a press goes to
 * DailyReward::GetReward, whose component holds the chest's RewardPanel, and the chest's continue
 * button calls DeactivateRewards. The rewards and the days to wait come from RewardLists.
 */
#include "scenes/lobby/daily_gift.h"

#include "platform/tween.h"
#include "progression/rewards/daily_reward.h"
#include "scenes/balance/reward_lists.h"
#include "scenes/lobby/under_top_bar.h"
#include "scenes/rewards/chest_panel.h"
#include "scenes/widgets/controls.h"

namespace {
constexpr float kBobSeconds = 0.9f;
}

void AddDailyGift(GameObject& screen) {
    Image& gift = AddPanel(UnderTheTopBar(screen), "DailyGift", "rewards/gift", Place::TopLeft({82, -258}, {140, 140}));
    gift.preserveAspect = true;
    MakeButton(gift.gameObject());
    GameObject& wrapping = gift.gameObject();
    // Grows by 8 percent in 0.9 seconds and shrinks back in the same time, so one pulse takes 1.8.
    Tween::Scale(wrapping, 1.08f, kBobSeconds).WithEase(Ease::inOut).WithLoops(Tween::kForever, Looping::backAndForth);

    const RewardLists& lists = RewardLists::Get();
    GiveReward& chest = AddChestPanel(ChestScreen(), wrapping,
                                      {.name = "DailyChest", .rewards = lists.daily, .updatePlayerLobby = true});
    chest.continueButton->onClick.Subscribe(&chest, &GiveReward::DeactivateRewards);
    auto& daily = wrapping.Add<DailyReward>();
    daily.daysToWait = lists.dailyDaysToWait;
    daily.panelReward = chest.RewardPanel;
    wrapping.Find<Button>()->onClick.Subscribe(&daily, &DailyReward::GetReward);
}
