/*
 * Runs an offer whose bonus climbs from 1 by halves to 2 and then rests. WatchAdBonus asks
 * AdSystem for the generic advertisement under this offer's reference, and the event that comes
 * back pays the souls, moves the bonus on and saves it. Update recomputes the time left on each
 * frame; that value drives the label and also decides whether a press or a reward is accepted.
 */
#include "services/ads/super_ad.h"

#include <cmath>

#include "frontend/text/text_localiser_ui.h"
#include "platform/log.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_loader.h"
#include "profile/virtual_time_stamp.h"
#include "progression/rewards/currency.h"

namespace {

constexpr float kBonusStep = 0.5f;
constexpr int kSoulsABonus = 100;
constexpr std::int64_t kFirstSecondMs = 1000;  // during the rest's first second the offer already reads as available

std::int64_t Now() {
    return VirtualTimeStamp::virtualTimeStamp->timeStamp;
}

}  // namespace

void SuperAd::Start() {
    adSystem = FindByType<AdSystem>();
    const PlayerDATA& profile = *PlayerDATA::playerData;
    bonus = profile.currentRewardBonus;
    timeStamp = profile.currentBonusTimeStamp;
    if (timeStamp > Now()) {
        // Left alone, the offer would read as available and refuse every press until that day has come and gone.
        Log::Error("The super-soul offer's rest is stored as beginning at ", timeStamp, ", after now; it begins now");
        timeStamp = Now();
    }
    timeStampRef = timeStamp + kCoolDownMs;
    // A zero from the profile counts as no bonus yet and starts at 1 without an error.
    if (bonus == 0) bonus = 1;
    // Exact comparison of floats works here because 1, 1.5 and 2 have exact binary forms.
    if (bonus != 1 && bonus != 1 + kBonusStep && bonus != kTopBonus) {
        Log::Error("The stored super-soul bonus ", bonus, " is none of 1, 1.5 and 2; the offer starts again at 1");
        bonus = 1;
    }
    if (adSystem) adSystem->OnEventWatchAdComplete.Subscribe(this, &SuperAd::EL_OnWatchAdComplete);
}

void SuperAd::Update() {
    const std::int64_t remaining = timeStampRef - Now();
    // The integer division drops the fraction, so the last 999 ms of the rest already count as 0
    // and the offer accepts a press; the label's lower limit of one second agrees with that.
    currentTimeRemain = static_cast<float>(remaining / 1000);
    if (remaining >= kFirstSecondMs && remaining < kCoolDownMs) {
        // With 3,725,000 ms left this is 3725 seconds, shown as 1h2m.
        const int seconds = static_cast<int>(currentTimeRemain);
        adBonusTmp->text = Text(TextLocaliserUI::TranslateDynamically("comeBackIn_id"), ' ', seconds / 3600, "h",
                                seconds % 3600 / 60, "m");
    } else {
        ShowBonus();
    }
}

void SuperAd::WatchAdBonus() {
    if (currentTimeRemain <= 0 && adSystem) adSystem->PlayRewardedVideoGen(adRefId);
}

void SuperAd::EL_OnWatchAdComplete(const std::string& adRefId_i) {
    // The event serves every generic advertisement, so those with another reference are ignored.
    if (adRefId_i != adRefId || currentTimeRemain > 0) return;
    // Paid before the bonus moves on, so the player gets the amount that was on offer: at 1.5 the
    // payment is 150 and the next offer is 2.
    FB_GiveSouls();
    if (bonus < kTopBonus) {
        bonus += kBonusStep;
    } else {
        bonus = 1;
        FB_ReinitTimeStamp();
    }
    // Saved after both branches, so the return to 1 is kept as well.
    FB_NewBonus();
    ShowBonus();
}

void SuperAd::FB_GiveSouls() {
    const int souls = static_cast<int>(std::lround(bonus * kSoulsABonus));
    const int total = Pay(&PlayerDATA::soulQty, souls);
    if (PlayerLoader* panel = FindByType<PlayerLoader>()) panel->UpdatePlayerSoulQty(total);
}

void SuperAd::FB_NewBonus() {
    PlayerDATA::UpdateDBfloat(Authentificate::authentificate->userUniqueID, "AdBonus/superAd/currentBonus", bonus);
    PlayerDATA::playerData->currentRewardBonus = bonus;
}

void SuperAd::FB_ReinitTimeStamp() {
    PlayerDATA::UpdateDBBool(Authentificate::authentificate->userUniqueID, "AdBonus/superAd/timeStamp",
                             PlayerDATA::ValueKind::text, "timestamp");
    timeStamp = Now();
    // Both ends of the rest are set together, since Update looks only at the end.
    timeStampRef = timeStamp + kCoolDownMs;
    PlayerDATA::playerData->currentBonusTimeStamp = timeStamp;
}

void SuperAd::ShowBonus() {
    adBonusTmp->text = Text(TextLocaliserUI::TranslateDynamically("superBonus_id"), bonus);
}
