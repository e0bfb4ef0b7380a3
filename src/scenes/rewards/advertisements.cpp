#include "scenes/rewards/advertisements.h"

#include "platform/settings.h"
#include "platform/skeleton.h"
#include "scenes/widgets/controls.h"
#include "services/ads/ad_animation.h"

AdSystem& AddAdvertisements() {
    auto& ads = GameObject::Create("AdSystem").Add<AdSystem>();
    ads.isTargetPlayStore = true;
    ads.isTestAd = false;
    ads.playStoreID = Settings::Text("services", "adPlayStoreId");
    ads.appelStoreID = Settings::Text("services", "adAppleStoreId");
    ads.updatePlayerLobby = true;
    return ads;
}

Button& AddAdButton(GameObject& parent, std::string name, const Place& place) {
    Button& button = AddBlankButton(parent, std::move(name), place, Tone::gold);
    button.gameObject().Add<AdAnimation>();
    const float unit = place.sizeDelta.y / 100;  // the figure is drawn for a button 100 high
    Skeleton& figure = button.gameObject().AddChild("Figure").Add<Skeleton>(Rig::Load("ad_button"));
    figure.unitScale = unit;
    return button;
}
