#include "scenes/lobby/ad_offers.h"

#include "progression/hearts/player_life.h"
#include "scenes/rewards/advertisements.h"
#include "services/ads/super_ad.h"

namespace {

constexpr Vec2 kOfferSize{140, 120};

// Shows its button while a heart is missing, since a full set has nothing to gain.
class WhileAHeartIsMissing : public Component {
public:
    Ref<GameObject> button;

private:
    void Update() override {
        const PlayerLife* hearts = FindByType<PlayerLife>();
        button->SetActive(hearts && hearts->PlayerNumbLife() < hearts->numbOfLifeMax);
    }
};

}  // namespace

void AddSuperAd(GameObject& screen) {
    GameObject& offer = AddBox(screen, "SuperSoulOffer", Place::TopRight({-96, -430}, {200, 190}));
    Button& watch = AddAdButton(offer, "SuperSoulAd", Place::Top({0, -60}, kOfferSize));
    auto& super = offer.Add<SuperAd>();
    super.adBonusTmp = AddLabel(offer, "SuperSoulText", "", Place::Bottom({0, 28}, {200, 56}), Theme::kBody.Sized(30));
    watch.onClick.Subscribe(&super, &SuperAd::WatchAdBonus);
}

void AddHeartAd(GameObject& screen) {
    GameObject& holder = AddBox(screen, "HeartOffer", Place::TopRight({-96, -262}, kOfferSize));
    Button& watch = AddAdButton(holder, "WatchHeartAd", Place::Centre({}, kOfferSize));
    AddIcon(watch.gameObject(), "Heart", "icons/heart", Place::At({1, 0}, {-14, 20}, {64, 64}));
    watch.onClick.Subscribe(&holder, [] {
        if (PlayerLife* hearts = FindByType<PlayerLife>()) hearts->WatchAndAdAndGetLife();
    });
    holder.Add<WhileAHeartIsMissing>().button = watch.gameObject();
}
