/*
 * Shows advertisements by placement and pays for them when the service reports back. A Play method
 * shows its placement only when it is ready, and two of them first store what the reward will
 * need, supRewards or adRefId. OnAdsFinish later picks the reward by the placement's id: souls are
 * paid at once through UpdateSoul, seeds and water through the UpdateCount routine, while the
 * generic placement only raises an event with the stored reference.
 */
#include "services/ads/ad_system.h"

#include "frontend/menus/menu_nav.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_loader.h"
#include "progression/rewards/currency.h"
#include "services/analytics/senders.h"

void AdSystem::Start() {
    // This desktop game is served as the first store is.
    if (!isTestAd) {
        gameID = playStoreID;
        isTargetPlayStore = true;
    } else if (isTargetPlayStore) {
        gameID = playStoreID;
    }
    InitializeAd();
}

void AdSystem::InitializeAd() {
    if (isTargetPlayStore) {
        // The listener is registered before Initialize, so it is in place for whatever the service
        // reports from then on.
        Ads::AddListener(*this, *this);
        Log::Info("Initializing ad");
    }
    Ads::Initialize(gameID, isTestAd);
}

bool AdSystem::ShowIfReady(const std::string& placement) {
    if (!Ads::IsReady(placement)) return false;
    Ads::Show(placement);
    return true;
}

void AdSystem::PlayInterstitialAD() {
    ShowIfReady(interstitialAd);
}

void AdSystem::PlayRewardedVideo() {
    ShowIfReady(rewardedVideoAd);
}

void AdSystem::PlayRewardedVideoDropOfEternity() {
    ShowIfReady(rewardedVideoAdDropOfEternity);
}

void AdSystem::PlayRewardedVideoSup(int supRewards_i) {
    if (!Ads::IsReady(rewardedVideoAdSup)) return;
    // Stored only after the ready check, so a refused request leaves an earlier amount untouched;
    // OnAdsFinish pays this value.
    supRewards = supRewards_i;
    Ads::Show(rewardedVideoAdSup);
}

void AdSystem::PlayRewardedVideoBattleSup() {
    if (!Ads::IsReady(rewardedVideoAdBattleSup)) return;
    Vorlanth::Analytics::AdAnalytics::EventAdDisplayed_AnalyticsFB("MoreBattleReward");
    Ads::Show(rewardedVideoAdBattleSup);
}

void AdSystem::PlayRewardedVideoGen(const std::string& adRef_i) {
    if (!Ads::IsReady(rewardedVideoAdGen)) return;
    adRefId = adRef_i;
    Vorlanth::Analytics::AdAnalytics::EventAdDisplayed_AnalyticsFB(adRef_i);
    Ads::Show(rewardedVideoAdGen);
}

void AdSystem::OnAdsFinish(const std::string& placementId, Ads::ShowResult result) {
    // An advertisement that was skipped or failed earns nothing.
    if (result != Ads::ShowResult::Finished) return;
    if (placementId == rewardedVideoAd) {
        Log::Info("Playing RewardedVideo");
        // The member pointer and the stored name must mean the same currency, since the routine
        // reads by name and pays through the pointer.
        StartRoutine(UpdateCount(&PlayerDATA::seedQty, "seedQty", seedQtyTxt, seedParticule));
    }
    if (placementId == rewardedVideoAdDropOfEternity)
        StartRoutine(UpdateCount(&PlayerDATA::waterQty, "waterQty", waterQtyTxt, waterParticule));
    if (placementId == rewardedVideoAdSup) {
        UpdateSoul(supRewards);
        Log::Info("Ad reward sup battle");
        // Raised after UpdateSoul, so subscribers find the souls already paid.
        OnSupplementPaid.Raise(supRewards);
    }
    if (placementId == rewardedVideoAdBattleSup) {
        UpdateSoul(PlayerDATA::playerData->playerLvl * kBattleSoulsALevel);
        Log::Info("Ad reward sup battle");
    }
    if (placementId == rewardedVideoAdGen && OnEventWatchAdComplete.HasSubscribers())
        OnEventWatchAdComplete.Raise(adRefId);
}

void AdSystem::UpdateSoul(int souls) {
    user = Authentificate::authentificate->userUniqueID;
    Log::Info("Ad reward of ", souls, " souls, on ", PlayerDATA::playerData->soulQty);
    Pay(&PlayerDATA::soulQty, souls);
    if (updatePlayerLobby) {
        // The profile panel may be absent from the scene, and the souls are paid either way.
        if (PlayerLoader* panel = FindByType<PlayerLoader>()) panel->LoadDataPlayer();
    }
}

// Adds to the stored count rather than to the one in memory, which another device may have left behind.
Routine AdSystem::UpdateCount(int PlayerDATA::*currency, std::string name, Ref<Label> shown,
                              Ref<ParticleSystem> effect) {
    // The name, label and effect are taken by value because the routine goes on after its caller
    // has returned.
    user = Authentificate::authentificate->userUniqueID;
    const Task<int> stored = PlayerDATA::playerData->RetrieveIntData(user, name);
    co_await Until(stored);
    // A failed read ends the routine before the count in memory is touched.
    if (stored.Failed()) {
        Log::Error("The stored ", name, " cannot be read: ", stored.Error());
        co_return;
    }
    // With 5 in memory and 7 stored, memory becomes 7 first and the payment makes it 8, not 6.
    PlayerDATA::playerData->*currency = stored.Result();
    const int total = Pay(currency, 1);
    if (shown) shown->text = Text(total);
    if (MenuNav* navigation = gameObject().Find<MenuNav>()) navigation->ClosePanel();
    if (effect) effect->Play();
}
