/*
 * Creates the advertisement system with its store ids taken from the settings, and builds the
 * button with an animated figure that other panels use to offer an advertisement.
 */
#include "scenes/rewards/advertisements.h"

#include "platform/settings.h"
#include "platform/skeleton.h"
#include "scenes/widgets/controls.h"
#include "services/ads/ad_animation.h"

namespace {
// A button 120 wide and 100 high keeps the figure centred; one 150 wide counts as wide.
constexpr float kSquarish = 1.3f;
constexpr float kFigureWidth = 90;
}  // namespace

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
    const Vec2 size = place.sizeDelta;
    // The height comes from the place's sizeDelta, so a button 50 high draws the figure at half
    // scale.
    const float unit = size.y / 100;  // the figure is drawn for a button 100 high
    // On a wide button it leaves the rest to a label.
    const float left = size.x > size.y * kSquarish ? (size.y - size.x) / 2 + kFigureWidth * unit / 2 : 0;
    Skeleton& figure = button.gameObject().AddChild("Figure", {left, 0}).Add<Skeleton>(Rig::Load("ad_button"));
    figure.unitScale = unit;
    return button;
}
