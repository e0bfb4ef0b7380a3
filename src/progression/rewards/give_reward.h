#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/enum_names.h"
#include "platform/graphics.h"
#include "platform/skeleton.h"
#include "platform/ui.h"
#include "progression/rewards/chest_look.h"

class AdSystem;
class StoryUnlocker;

// One entry of a reward chest: so many of one currency, named as its total is in the database.
struct RewardTypeList {
    enum class ItemReward { soulQty = 1, seedQty = 2, waterQty = 3 };

    ItemReward itemReward = ItemReward::soulQty;
    int rewardQty = 0;
};
constexpr auto MemberNames(RewardTypeList::ItemReward) {
    return NamesFrom(1, "soulQty", "seedQty", "waterQty");
}

// The reward chest: a coffin that hands out its list one entry a tap, shows each gain and counts the player's total up.
// The end of a story level, the daily gift, the quests and the lobby's battle-reward advertisement each have one.
class GiveReward : public Component, public ChestLook {
public:
    static constexpr float kCountStepSeconds = 0.005f;

    bool storyMode = false;       // closes a story level
    Ref<GameObject> RewardPanel;  // the first button below it, the chest, hands out the next entry
    std::vector<RewardTypeList> rewardTypeLists;
    Ref<AdSystem> adSystem;
    bool useIntersticialAd = false;
    AudioClip giftClip;
    int supQty = 0;                   // souls of the supplementary reward
    Ref<GameObject> GiveRewardPanel;  // shown when the battle-reward advertisement is asked for
    bool useSupplementReward = false;
    bool updatePlayerLobby = false;
    std::string adRefBattleReward;
    Sprite soulImg, seedImg, waterImg;

    int rewardIndex = 0;                            // entries handed out
    int soulInit = 0, seedInit = 0, waterInit = 0;  // before the current gift
    bool rewardGiven = false;                       // the story level paid before: a token soul only
    Ref<StoryUnlocker> storyUnlocker;
    int supRewardQty = 0;

    void ActivateRewards();
    void DeactivateRewards();
    // Ready for another hand-out.
    void ReinitRewards();
    // One tap on the chest.
    void GiveTheRewards();
    // The supplementary reward, which an advertisement pays.
    void GiveMoreReward();
    // The battle-reward advertisement's button.
    void GiveMoreBattleReward();
    void EL_GiveMoreBattleReward(const std::string& adRef_i);
    Button& ChestButton() const;
    // What this hand-out has given so far, entry by entry.
    std::vector<RewardTypeList> Given() const;
    Sprite& PictureOf(RewardTypeList::ItemReward currency);

private:
    using Currency = RewardTypeList::ItemReward;

    void Awake() override;
    void Start() override;
    Routine Distribute(int start_i, int endNumb_i);
    void ShowGift(Currency currency);
    void Close();
    void EL_SupplementPaid(int souls);
    bool PaidBefore() const;
    int& InitOf(Currency currency);

    Ref<AudioSource> audioSource;
    bool supplementAsked_ = false;  // the supplementary reward waits for its advertisement
};
