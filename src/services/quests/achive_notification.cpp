/*
 * Shows a red dot while at least one quest is unlocked and its reward not yet taken. The rows are
 * gathered once, in Start, and call VerifyNotification when their state changes.
 */
#include "services/quests/achive_notification.h"

#include "platform/log.h"
#include "services/quests/achievement_listener.h"

void AchiveNotification::Start() {
    allQuests = gameObject().GetAllInChildren<VorlanthAchievementListener>(Among::all);
    VerifyNotification();
}

// Counts from zero each time, so repeated calls do no harm. A call before Start finds no rows and
// hides the dot until Start counts again.
void AchiveNotification::VerifyNotification() {
    countRewardToTake = 0;
    for (const Ref<VorlanthAchievementListener>& row : allQuests) {
        if (!row || !row->Unlocked() || row->Finished()) continue;
        Log::Info("AchiveNotification", countRewardToTake);
        ++countRewardToTake;
    }
    ShowNotify(countRewardToTake > 0);
}

void AchiveNotification::ShowNotify(bool notificationStatus_i) {
    if (redDot) redDot->gameObject().SetActive(notificationStatus_i);
}
