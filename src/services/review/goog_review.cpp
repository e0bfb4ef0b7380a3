#include "services/review/goog_review.h"

#include "platform/log.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_loader.h"
#include "profile/player_pref_save.h"
#include "progression/rewards/currency.h"
#include "services/game_services.h"

namespace {

constexpr auto kRateComplete = "rateComplete";

std::string User() {
    return Authentificate::authentificate->userUniqueID;
}

}  // namespace

void GoogReview::Start() {
    const std::string countKey(NameOf(KeyPref::googleReview));
    googReviewCount = Preferences::GetInt(countKey);
    playerRateComplete = Preferences::GetInt(kRateComplete);
    if (playerRateComplete > 0 || googReviewCount != winConditions) return;
    PlayerPrefSave::SaveIntPref(countKey, 0);
    AskReview();
}

void GoogReview::AskReview() {
    Container->SetActive(true);
    Log::Info("Called by the button WIN to ask review");
    if (starRate == 0) return;
    if (starRate < kLowestForTheStore) {
        Container->SetActive(false);
    } else {
        BG1->SetActive(false);
        BG2->SetActive(true);
    }
    PlayerDATA::UpdateDB(User(), "reviewRate", starRate);
    GameServices::EventRateApp_AnalyticsFB(starRate);
}

void GoogReview::starPos(const Button& buttonStar) {
    for (const Ref<Button>& star : starButton) star->gameObject().Get<Image>()->sprite = badStar;
    const auto found = std::ranges::find(starButton, &buttonStar, [](const Ref<Button>& star) { return star.Get(); });
    if (found == starButton.end()) return;
    starRate = static_cast<int>(found - starButton.begin()) + 1;
    for (auto star = starButton.begin(); star <= found; ++star) (*star)->gameObject().Get<Image>()->sprite = goodStar;
}

void GoogReview::AskToReview() {
    // A second press, in this lobby or after it, pays nothing more.
    if (Preferences::GetInt(kRateComplete) > 0) return;
    playerRateComplete = 1;
    PlayerDATA::UpdateDB(User(), kRateComplete, 1);
    PlayerPrefSave::SaveIntPref(kRateComplete, 1);
    PlayerDATA& profile = *PlayerDATA::playerData;
    profile.soulQty = Added(profile.soulQty, kReward);
    PlayerDATA::UpdateDB(User(), "soulQty", profile.soulQty);
    if (updatePlayerLobby) {
        if (PlayerLoader* lobby = FindByType<PlayerLoader>()) lobby->LoadDataPlayer();
    }
}
