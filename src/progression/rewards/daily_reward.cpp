/*
 * On start, compares the stored due time with the clock and opens the gift button once that time
 * has come; a first run, or a stored text that is no date, begins a new wait instead. A claim
 * closes the button, stores the next due time and opens the chest on the same object, whose taps
 * then pay the entries.
 */
#include "progression/rewards/daily_reward.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "profile/player_pref_save.h"
#include "progression/rewards/give_reward.h"
#include "services/analytics/senders.h"

namespace {

std::string Key(KeyPref key) {
    return NameOf(key);
}

}  // namespace

void DailyReward::Start() {
    currentDateTime = Device::Now();
    giftImage = Get<Image>();
    CloseReward();
    // The first run stores a wait and gives nothing, and `dailyRewardInit` stays false until the
    // next start.
    if (Preferences::GetInt(Key(KeyPref::dailyRewardInit)) != 1) {
        SetNextDateTime(daysToWait);
        PlayerPrefSave::SaveIntPref(Key(KeyPref::dailyRewardInit), 1);
        Log::Info("Daily reward init, next reward in next connexion");
        return;
    }
    dailyRewardInit = true;
    const std::string stored = Preferences::GetString(Key(KeyPref::dailyRewardDate));
    const std::optional<DateTime> next = DateTime::Parse(stored);
    if (!next) {
        // Left alone, the gift would never come again.
        Log::Error("The next daily gift's time \"", stored, "\" is no date; a new wait of ", daysToWait,
                   " days starts now");
        return SetNextDateTime(daysToWait);
    }
    nextDateTime = *next;
    CheckReward();
}

void DailyReward::CheckReward() {
    daysLeft = nextDateTime.DaysSince(currentDateTime);
    if (daysLeft > 0) return;
    giftImage->SetEnabled(true);
    Get<Button>()->interactable = true;
}

void DailyReward::SetNextDateTime(int days_i) {
    // Counted from the start of the lobby, not from the old due time: a gift claimed five days
    // late is still one gift.
    nextDateTime = currentDateTime.AddDays(days_i);
    Log::Info("Next Daily Reward :", nextDateTime.ToText());
    PlayerPrefSave::SaveStringPref(Key(KeyPref::dailyRewardDate), nextDateTime.ToText());
}

// Closed at once, so that a second press finds nothing: the gift is claimed once a period.
void DailyReward::GetReward() {
    if (!Get<Button>()->interactable) return;
    CloseReward();
    SetNextDateTime(daysToWait);
    GiveReward& chest = *Get<GiveReward>();
    chest.ActivateRewards();
    Button& tap = chest.ChestButton();
    tap.interactable = true;
    // Earlier handlers go first, so that one tap runs `GiveTheRewards` once and hands out one
    // entry.
    tap.onClick.UnsubscribeAll();
    tap.onClick.Subscribe(&chest, &GiveReward::GiveTheRewards);
    if (auto* analytics = Vorlanth::Analytics::GameUtilization::gameUtilization.Get()) analytics->Event_DailyReward();
}

void DailyReward::CloseReward() {
    giftImage->SetEnabled(false);
    Get<Button>()->interactable = false;
}
