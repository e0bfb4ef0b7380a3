#pragma once

#include "platform/ads.h"
#include "platform/event.h"
#include "platform/graphics.h"
#include "platform/ui/label.h"

class PlayerDATA;

// A scene's advertisements: it shows them, pays the fixed rewards of four, and tells the subscribers of the generic
// one, who pay their own, when it has been watched to its end.
class AdSystem : public Component, public Ads::Listener {
public:
    bool isTargetPlayStore = false;  // registers as the service's listener; without it nothing is ever paid
    bool isTestAd = true;
    Ref<ParticleSystem> seedParticule;
    Ref<Label> seedQtyTxt;
    Ref<Label> waterQtyTxt;
    Ref<ParticleSystem> waterParticule;
    bool updatePlayerLobby = false;  // refresh the lobby's profile panel after souls
    std::string playStoreID;
    std::string appelStoreID;
    std::string gameID;

    std::string interstitialAd = "video";
    std::string rewardedVideoAd = "rewardedVideo";
    std::string rewardedVideoAdDropOfEternity = "rewardedVideoDropOfEternity";
    std::string rewardedVideoAdSup = "rewardedVideoSup";
    std::string rewardedVideoAdBattleSup = "rewardedVideoAdBattleSup";
    std::string rewardedVideoAdGen = "RewardedVideoGen";

    std::string user;
    int supRewards = 0;   // of the last supplementary request
    std::string adRefId;  // of the last generic request
    // With the caller's reference, once the generic advertisement was watched to its end.
    Event<const std::string&> OnEventWatchAdComplete;
    // With the souls, once the supplementary advertisement has paid them.
    Event<int> OnSupplementPaid;

    // Each shows its advertisement if it is ready, and otherwise does nothing.
    void PlayInterstitialAD();
    void PlayRewardedVideo();
    void PlayRewardedVideoDropOfEternity();
    void PlayRewardedVideoSup(int supRewards_i);
    void PlayRewardedVideoBattleSup();
    void PlayRewardedVideoGen(const std::string& adRef_i);

    void InitializeAd();

    void OnAdsReady(const std::string&) override {}
    void OnAdsError(const std::string&) override {}
    void OnAdsStart(const std::string&) override {}
    void OnAdsFinish(const std::string& placementId, Ads::ShowResult result) override;

private:
    void Start() override;
    void OnDestroy() override { Ads::RemoveListener(*this); }
    bool ShowIfReady(const std::string& placement);
    void UpdateSoul(int souls);
    Routine UpdateCount(int PlayerDATA::*currency, std::string name, Ref<Label> shown, Ref<ParticleSystem> effect);
};
