#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "progression/rewards/chest_look.h"
#include "services/quest_name.h"

// What a quest row is set to show.
struct AchievementListenerId {
    QuestName achievementId = QuestName::tutorialComplete;
    int scoreToUnlock = 1;  // the progress that completes the quest; 1 for a quest that is unlocked at once
    bool unlock = false;
    int currentScore = 0;  // the progress last shown
};

// One row of the lobby's quest panel: it shows a quest's progress, keeps it in the database and the preferences, says
// when the quest is complete and hands out its reward once, through the reward chest on its own object.
class VorlanthAchievementListener : public Component, public ChestLook {
public:
    AchievementListenerId achievementListenerId;
    Ref<Image> progressImg;
    // The row's chest, which `ReinitReward` sets back, with the parts of it that the row holds (`ChestLook`).
    Ref<GameObject> giveRewardGO;

    float progressPercent = 0;
    Ref<Button> buttonGet;  // the first button on or below the row; its first label says the row's state
    std::string rewardName;
    bool finish = false;

    bool Unlocked() const { return achievementListenerId.unlock; }
    bool Finished() const { return finish; }

    // The bridge's announcements; those of other quests are ignored.
    void QuestIncrement(QuestName questName_i);
    void QuestUnlocker(QuestName questName_i);
    // The claim button.
    void GetReward();
    // Sets the chest's look back for another opening.
    void ReinitReward();

private:
    void Start() override;
    std::string QuestKey() const { return NameOf(achievementListenerId.achievementId); }
    std::string DbPath(const char* leaf) const { return "achievement/" + QuestKey() + "/" + leaf; }
    // Unlocked here, or its reward taken: announcements change nothing more.
    bool Settled() const;
    void ShowUnlocked();
    void FillBar(float fill);
    Ref<Label> StateLabel() const;
    void SayState(const std::string& key, Color color);
    void AskForRecount() const;
    void StoreUnlocked();

    Color plainColor_ = kWhite;  // of the state's text, as the scene gave it
};
