/*
 * Adds the lobby's advertisement buttons under the top bar: currencies on the left, the super soul
 * and the heart on the right. The clicks on currencies and hearts look up their service at that
 * moment, so the buttons can be built before it exists, and a click without it does nothing. Two
 * small components keep the offers in step with the lobby, one hiding the heart offer and the
 * other tying rewards to the top bar's counts.
 */
#include "scenes/lobby/ad_offers.h"

#include "scenes/lobby/under_top_bar.h"

#include "progression/hearts/player_life.h"
#include "scenes/rewards/advertisements.h"
#include "scenes/widgets/sparks.h"
#include "services/ads/super_ad.h"

namespace {

constexpr Vec2 kOfferSize{124, 108};
constexpr float kFromTheSide = 78;

// Shows its button while a heart is missing, since a full set has nothing to gain.
class WhileAHeartIsMissing : public Component {
public:
    Ref<GameObject> button;

private:
    void Update() override {
        const PlayerLife* hearts = FindByType<PlayerLife>();
        // Checked on every update: with 3 hearts of 5 the button shows, with 5 of 5 it hides. It
        // also hides while there is no PlayerLife to ask.
        button->SetActive(hearts && hearts->PlayerNumbLife() < hearts->numbOfLifeMax);
    }
};

// Once the top bar is there, the seed and drop rewards show their new counts in it, with a burst.
class CountsInTheTopBar : public Component {
    void Start() override {
        AdSystem* ads = FindByType<AdSystem>();
        if (!ads) return;
        // Finds a count by its object's name, so renaming "Seeds" or "Drops" in the top bar breaks
        // the link without an error. A missing object gives null, and its burst is then skipped.
        const auto label = [](const char* name) {
            const Ref<GameObject> found = FindByName(name);
            return found ? found->Get<Label>() : nullptr;
        };
        ads->seedQtyTxt = label("Seeds");
        ads->waterQtyTxt = label("Drops");
        if (ads->seedQtyTxt) ads->seedParticule = AddSparkBurst(ads->seedQtyTxt->gameObject(), {}, Theme::kGold);
        if (ads->waterQtyTxt) ads->waterParticule = AddSparkBurst(ads->waterQtyTxt->gameObject(), {}, Theme::kMine);
    }
};

struct CurrencyAd {
    const char* name;
    const char* icon;
    // The method to call is kept as data, so a new currency offer needs only another row in the
    // table below.
    void (AdSystem::*play)();
};
constexpr CurrencyAd kCurrencyAds[] = {
    {"SeedAd", "icons/seed", &AdSystem::PlayRewardedVideo},
    {"DropAd", "icons/water", &AdSystem::PlayRewardedVideoDropOfEternity},
    {"BattleSoulsAd", "icons/soul", &AdSystem::PlayRewardedVideoBattleSup},
};

Button& AddBadgedAdButton(GameObject& parent, const char* name, const char* icon, const Place& place) {
    Button& watch = AddAdButton(parent, name, place);
    AddIcon(watch.gameObject(), "Badge", icon, Place::At({1, 0}, {-14, 20}, {64, 64}));
    return watch;
}

}  // namespace

void AddCurrencyAds(GameObject& screen) {
    GameObject& column =
        AddColumn(UnderTheTopBar(screen), "CurrencyAds", Place::TopLeft({kFromTheSide, -540}, {kOfferSize.x, 380}), 16);
    column.Add<CountsInTheTopBar>();
    for (const CurrencyAd& offer : kCurrencyAds) {
        Button& watch = AddBadgedAdButton(column, offer.name, offer.icon, Place::Sized(kOfferSize));
        // The handler copies the method pointer and not the loop's row, and it is tied to the
        // button that it serves.
        watch.onClick.Subscribe(&watch, [play = offer.play] {
            if (AdSystem* ads = FindByType<AdSystem>()) (ads->*play)();
        });
    }
}

void AddSuperAd(GameObject& screen) {
    GameObject& offer =
        AddBox(UnderTheTopBar(screen), "SuperSoulOffer", Place::TopRight({-kFromTheSide, -440}, {170, 170}));
    Button& watch = AddAdButton(offer, "SuperSoulAd", Place::Top({0, -54}, kOfferSize));
    auto& super = offer.Add<SuperAd>();
    // Starts without text; SuperAd gets the label to write the bonus or the waiting time in.
    super.adBonusTmp = AddLabel(offer, "SuperSoulText", "", Place::Bottom({-8, 24}, {150, 48}), Theme::kBody.Sized(26));
    watch.onClick.Subscribe(&super, &SuperAd::WatchAdBonus);
}

void AddHeartAd(GameObject& screen) {
    GameObject& holder =
        AddBox(UnderTheTopBar(screen), "HeartOffer", Place::TopRight({-kFromTheSide, -258}, kOfferSize));
    Button& watch = AddBadgedAdButton(holder, "WatchHeartAd", "icons/heart", Place::Centre({}, kOfferSize));
    watch.onClick.Subscribe(&holder, [] {
        if (PlayerLife* hearts = FindByType<PlayerLife>()) hearts->WatchAndAdAndGetLife();
    });
    // The component sits on the holder and not on the button, because a button that switched
    // itself off would get no more updates and could never come back.
    holder.Add<WhileAHeartIsMissing>().button = watch.gameObject();
}
