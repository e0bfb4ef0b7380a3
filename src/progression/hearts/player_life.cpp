/*
 * Keeps the hearts as an array sorted with the full ones first, so numbOfLife is both their count
 * and the index of the next heart to return. InitLife reads the count and the start of the
 * cool-down from the profile, ReorderLife gives the missing hearts their due times, and the
 * per-frame check brings them back one by one. A loss reads the profile again, empties one heart
 * and reorders. The count and the cool-down's start are written to the database and to the local
 * profile together, so a later InitLife sees the change.
 */
#include "progression/hearts/player_life.h"

#include <algorithm>

#include "platform/text_format.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/virtual_time_stamp.h"
#include "services/ads/ad_system.h"

void PlayerLife::Awake() {
    OnPlayerLooseLife.Subscribe(this, &PlayerLife::EL_PlayerLooseLife);
    adSystem_ = FindByType<AdSystem>();
    if (adSystem_) adSystem_->OnEventWatchAdComplete.Subscribe(this, &PlayerLife::EL_OnAdDisplayFinished);
}

void PlayerLife::OnDisable() {
    OnPlayerLooseLife.Unsubscribe(this);
    if (adSystem_) adSystem_->OnEventWatchAdComplete.Unsubscribe(this);
}

void PlayerLife::WatchAndAdAndGetLife() {
    if (adSystem_) adSystem_->PlayRewardedVideoGen(adRefId);
}

void PlayerLife::Start() {
    // Resets each slot and keeps only its heartRef.
    for (LifeToRestore& slot : livesToRestore) slot = {.heartRef = slot.heartRef};
    InitLife();
    ReorderLife();
}

// Computed in single precision, as the stored times always were.
std::int64_t PlayerLife::CoolDownMs() const {
    // Hours to milliseconds: 0.5 gives 1,800,000.
    return static_cast<std::int64_t>(lifeCoolDown * 60.f * 60.f * 1000.f);
}

void PlayerLife::InitLife() {
    const PlayerDATA& profile = *PlayerDATA::playerData;
    FBtimeStamp = profile.lifeTimeStamp;
    FBtimeStampRef = FBtimeStamp + CoolDownMs();
    // Keeps the count inside the slots, since it is used as an index below.
    numbOfLife = std::clamp(profile.currentPlayerLife, 0, numbOfLifeMax);
    ShowCount();
    for (int slot = 0; slot < numbOfLife; ++slot) {
        livesToRestore[slot].lifeStatus = true;
        livesToRestore[slot].lifeTimeStamp = 0;
        livesToRestore[slot].percentageLifeRestored = 1;
    }
    // With three hearts, slots 0 to 2 are full and slot 3 is due one cool-down after the stored
    // time. Slot 4 gets its time in ReorderLife.
    if (numbOfLife < numbOfLifeMax) livesToRestore[numbOfLife].lifeTimeStamp = FBtimeStampRef;
}

void PlayerLife::ReorderLife() {
    // A heart partly refilled ranks above an empty one, so it stays next in line and keeps its
    // progress.
    std::ranges::stable_sort(livesToRestore, std::ranges::greater{}, &LifeToRestore::percentageLifeRestored);
    const auto reference = std::ranges::find(livesToRestore, false, &LifeToRestore::lifeStatus);
    if (reference != livesToRestore.end()) {
        lifeTimeStampRef = reference->lifeTimeStamp;
        refLife = static_cast<int>(reference - livesToRestore.begin());
    }
    lifeTimeStampRefIncrement = lifeTimeStampRef;
    // Each further missing heart is due one cool-down after the one before: if slot 3 is due at T,
    // slot 4 is due at T + 1,800,000.
    for (std::size_t slot = refLife + 1; slot < livesToRestore.size(); ++slot) {
        lifeTimeStampRefIncrement += CoolDownMs();
        livesToRestore[slot].lifeTimeStamp = lifeTimeStampRefIncrement;
    }
}

void PlayerLife::CheckRestoreLife() {
    if (numbOfLife >= numbOfLifeMax) return;
    LifeToRestore& refilling = livesToRestore[numbOfLife];
    // The division is on integers and drops the fraction, so a heart with 900 ms left already
    // counts as due.
    refilling.timeRemaining =
        static_cast<float>((refilling.lifeTimeStamp - VirtualTimeStamp::virtualTimeStamp->timeStamp) / 1000);
    // With 900 of 1,800 seconds left this is 0.5. It exceeds 1 when the due time has long passed,
    // hence the clamp for the bar.
    refilling.percentageLifeRestored = 1 - refilling.timeRemaining / (lifeCoolDown * 60 * 60);
    if (progressBar) progressBar->fillAmount = std::clamp(refilling.percentageLifeRestored, 0.f, 1.f);
    timeRemaining = refilling.timeRemaining;
    if (refilling.timeRemaining > 0) return;
    refilling.timeRemaining = 0;
    refilling.percentageLifeRestored = 1;
    refilling.lifeStatus = true;
    // The next frame looks at the next slot, so after a long absence the overdue hearts return one
    // per frame.
    ++numbOfLife;
    ShowCount();
    FB_UpdateLifeNumb(numbOfLife);
    FB_UpdateLifeTimeStampRef();
}

void PlayerLife::EL_PlayerLooseLife() {
    // Starting from the profile means that the loss does not depend on Start having run.
    InitLife();
    SubstractAlife();
    ReorderLife();
}

void PlayerLife::SubstractAlife() {
    const auto full = std::ranges::find(livesToRestore, true, &LifeToRestore::lifeStatus);
    // With no heart left there is nothing to take, so the count cannot fall below zero.
    if (full == livesToRestore.end()) return;
    full->lifeStatus = false;
    full->percentageLifeRestored = 0;
    // Only a loss from a full row starts the cool-down now. With a heart already on its way, the
    // stored start stays as it is and the new gap joins the end of the queue.
    if (numbOfLife == numbOfLifeMax) {
        full->lifeTimeStamp = VirtualTimeStamp::virtualTimeStamp->timeStamp + CoolDownMs();
        FB_UpdateLifeTimeStampRef();
    } else {
        full->lifeTimeStamp =
            std::ranges::max(livesToRestore, {}, &LifeToRestore::lifeTimeStamp).lifeTimeStamp + CoolDownMs();
    }
    --numbOfLife;
    ShowCount();
    FB_UpdateLifeNumb(numbOfLife);
}

void PlayerLife::EL_OnAdDisplayFinished(const std::string& adRefId_i) {
    if (numbOfLife >= numbOfLifeMax || adRefId_i != adRefId) return;
    // A due time of 0 lies in the past, so the next check restores this heart by the usual path,
    // with its count and saving.
    livesToRestore[numbOfLife].lifeTimeStamp = 0;
    livesToRestore[numbOfLife].timeRemaining = 0;
}

void PlayerLife::FB_UpdateLifeNumb(int numbOfLife_i) {
    PlayerDATA::UpdateDB(Authentificate::authentificate->userUniqueID, "playerLife/qty", numbOfLife_i);
    PlayerDATA::playerData->currentPlayerLife = numbOfLife;
}

void PlayerLife::FB_UpdateLifeTimeStampRef() {
    PlayerDATA::UpdateDBBool(Authentificate::authentificate->userUniqueID, "playerLife/timestamp",
                             PlayerDATA::ValueKind::text, "timestamp");
    PlayerDATA::playerData->lifeTimeStamp = VirtualTimeStamp::virtualTimeStamp->timeStamp;
}

void PlayerLife::ShowCount() {
    if (numbOfLifeTMP) numbOfLifeTMP->text = Text(numbOfLife, "/", numbOfLifeMax);
}
