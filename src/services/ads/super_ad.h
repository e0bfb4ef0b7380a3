#pragma once

#include "services/ads/ad_system.h"

// The lobby's super-soul offer: three advertisements in a row pay 100, 150 and 200 souls, then the offer rests for a
// day on the server's clock. Where it stands is kept with the player, so that it survives a restart.
class SuperAd : public Component {
public:
    static constexpr std::int64_t kCoolDownMs = 24 * 60 * 60 * 1000;
    static constexpr float kTopBonus = 2;

    Ref<Label> adBonusTmp;
    float bonus = 1;                // the offer pays `bonus` x 100 souls
    std::int64_t timeStamp = 0;     // server ms at which the rest began
    std::int64_t timeStampRef = 0;  // and at which it ends
    float currentTimeRemain = 0;    // whole seconds
    std::string adRefId = "SuperSoulAd";
    Ref<AdSystem> adSystem;

    // The offer's button.
    void WatchAdBonus();
    void EL_OnWatchAdComplete(const std::string& adRefId_i);

private:
    void Start() override;
    void Update() override;
    void FB_GiveSouls();
    void FB_NewBonus();
    void FB_ReinitTimeStamp();
    void ShowBonus();
};
