/*
 * Runs a quest row through its states: in progress, unlocked with a reward waiting, and finished.
 * Two preferences hold the lasting state, one under the quest's name and one under that name with
 * "reward" added, and once either is set the announcements from GameServices are ignored. Each
 * change of state also asks AchiveNotification to count the waiting rewards again. The row needs a
 * signed-in player object, since PlayerId reads it without a check.
 */
#include "services/quests/achievement_listener.h"

#include "frontend/text/text_localiser_ui.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "progression/rewards/give_reward.h"
#include "services/game_services.h"
#include "services/quests/achive_notification.h"

namespace {

constexpr Color kPureGreen{0, 1, 0, 1};

const std::string& PlayerId() {
    return Authentificate::authentificate->userUniqueID;
}

}  // namespace

void VorlanthAchievementListener::Start() {
    const QuestName quest = achievementListenerId.achievementId;
    buttonGet = gameObject().GetInChildren<Button>(Among::all);
    // The colour must be kept before any state is shown, because ShowUnlocked turns the label
    // green and a finished row returns to this colour.
    if (const Ref<Label> label = StateLabel()) plainColor_ = label->color;
    if (Preferences::GetInt(QuestKey()) > 0) achievementListenerId.unlock = true;
    // For grow2Trees this is "grow2Treesreward". Settled and GetReward read it, so it has to be
    // set before the calls below.
    rewardName = QuestKey() + "reward";
    if (Preferences::GetInt(rewardName) <= 0 && Preferences::GetInt(QuestKey()) > 0) {
        Log::Info(QuestKey(), " is unlocked ");
        ShowUnlocked();
    }
    if (Preferences::GetInt(rewardName) > 0) {
        buttonGet->interactable = false;
        SayState("questFinished_id", plainColor_);
        FillBar(1);
        finish = true;
    }
    // Progress made before this row subscribed raised no event here, so the row reads its record
    // once by itself. A settled row returns at once.
    QuestIncrement(quest);
    QuestUnlocker(quest);
    GameServices& services = *GameServices::gameServices;
    services.onEventIncrement.Subscribe(this, &VorlanthAchievementListener::QuestIncrement);
    services.onEventUnlockAchievement.Subscribe(this, &VorlanthAchievementListener::QuestUnlocker);
    AskForRecount();
}

bool VorlanthAchievementListener::Settled() const {
    return Preferences::GetInt(QuestKey()) > 0 || Preferences::GetInt(rewardName) > 0;
}

void VorlanthAchievementListener::QuestIncrement(QuestName questName_i) {
    if (questName_i != achievementListenerId.achievementId || Settled()) return;
    const AchievementId& record = GameServices::gameServices->Quest(questName_i);
    achievementListenerId.currentScore = record.scoreToPost;
    // The casts keep the fraction, as whole numbers would give 0 until the end: 3 of 4 is 0.75.
    // The score to unlock must be above 0.
    progressPercent = static_cast<float>(achievementListenerId.currentScore) /
                      static_cast<float>(achievementListenerId.scoreToUnlock);
    FillBar(progressPercent);
    PlayerDATA::UpdateDB(PlayerId(), DbPath("currentScore"), achievementListenerId.currentScore);
    // A row whose reward is taken never gets this far, because Settled stopped it above, so this
    // cannot undo the "true" that GetReward writes.
    PlayerDATA::UpdateDBBool(PlayerId(), DbPath("rewardGiven"), PlayerDATA::ValueKind::boolean, "false");
    if (progressPercent >= 1) {
        // A score past the goal, such as 5 of 4, gives 1.25, and the bar is set back to full.
        FillBar(1);
        StoreUnlocked();
    }
    Log::Info("VorlanthAchievementListener=> ", QuestKey(), " progress ", progressPercent, " record ",
              static_cast<int>(questName_i), " score ", record.scoreToPost);
}

void VorlanthAchievementListener::QuestUnlocker(QuestName questName_i) {
    if (questName_i != achievementListenerId.achievementId || Settled()) return;
    achievementListenerId.unlock = GameServices::gameServices->Quest(questName_i).unlock;
    if (achievementListenerId.unlock) {
        FillBar(1);
        PlayerDATA::UpdateDB(PlayerId(), DbPath("currentScore"), 1);
        StoreUnlocked();
    }
    Log::Info("Event Unlocker received");
}

void VorlanthAchievementListener::StoreUnlocked() {
    achievementListenerId.unlock = true;
    // From here on Settled is true, so a later announcement neither writes progress nor unlocks
    // the quest again.
    PlayerPrefSave::SaveIntPref(QuestKey(), 1);
    ShowUnlocked();
    // The recount reads the unlock flag, so it comes after the flag is set.
    AskForRecount();
}

// Pays out once: a locked quest or a reward already taken returns at the start. The reward is
// marked as taken before the chest opens, so a second press finds it claimed even if the chest has
// not been emptied.
void VorlanthAchievementListener::GetReward() {
    if (Preferences::GetInt(rewardName) > 0 || Preferences::GetInt(QuestKey()) <= 0) return;
    PlayerDATA::UpdateDBBool(PlayerId(), DbPath("rewardGiven"), PlayerDATA::ValueKind::boolean, "true");
    PlayerPrefSave::SaveIntPref(rewardName, 1);
    Log::Info("Giving the player a reward");
    SayState("questFinished_id", plainColor_);
    if (buttonGet) buttonGet->interactable = false;  // as a finished row is at the next start
    // The recount skips finished rows, so this must be set first or the claimed reward would still
    // be counted.
    finish = true;
    AskForRecount();

    // The GiveReward component must be on the row's own object, as the result is used unchecked.
    GiveReward& chest = *Get<GiveReward>();
    chest.ActivateRewards();
    Button& open = *chest.RewardPanel->GetInChildren<Button>();
    open.interactable = true;
    // Earlier bindings go first; otherwise claims would pile up on the button and one press would
    // hand out rewards several times.
    open.onClick.UnsubscribeAll();
    open.onClick.Subscribe(&chest, &GiveReward::GiveTheRewards);
}

void VorlanthAchievementListener::ReinitReward() {
    playrQtyTxt->text.clear();
    coffinSKeleton->QueueEmpty(0);
    ResetChestLook(*this, giveRewardGO);
}

void VorlanthAchievementListener::ShowUnlocked() {
    FillBar(1);
    buttonGet->interactable = true;
    SayState("questUnlocked_id", kPureGreen);
}

void VorlanthAchievementListener::FillBar(float fill) {
    if (progressImg) progressImg->fillAmount = fill;
}

Ref<Label> VorlanthAchievementListener::StateLabel() const {
    return buttonGet->gameObject().GetInChildren<Label>(Among::all);
}

// A text set here replaces the fixed one that the scene gave the button.
void VorlanthAchievementListener::SayState(const std::string& key, Color color) {
    const Ref<Label> label = StateLabel();
    if (!label) return;
    Destroy(label->Get<TextLocaliserUI>());
    label->text = TextLocaliserUI::TranslateDynamically(key);
    label->color = color;
}

void VorlanthAchievementListener::AskForRecount() const {
    // A scene without an AchiveNotification simply has nothing to update.
    if (const Ref<AchiveNotification> notification = FindByType<AchiveNotification>())
        notification->VerifyNotification();
}
