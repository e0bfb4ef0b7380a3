/*
 * Runs a chest's hand-out: each tap pays one entry into the profile first and then counts the
 * label up, and the tap after the last entry closes the chest and offers what follows.
 * `rewardIndex` holds the progress and `rewardGiven` chooses between the full list and the token;
 * `Start` sets the latter, and `ReinitRewards` renews both for another hand-out. Advertisement
 * rewards take another path: a button asks the ad system, and the `EL_` handlers that `Start`
 * subscribes show the gift once it has paid.
 */
#include "progression/rewards/give_reward.h"

#include <algorithm>

#include "frontend/audio/master_source.h"
#include "frontend/menus/menu_nav.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "platform/log.h"
#include "profile/player_data.h"
#include "profile/player_loader.h"
#include "progression/rewards/currency.h"
#include "progression/story/story_unlocker.h"
#include "services/ads/ad_system.h"
#include "services/analytics/senders.h"

namespace {

constexpr int kTokenSouls = 1;  // for a story level that paid before

// Gives the profile member that `Pay` adds to; whatever is neither souls nor seeds falls to the
// drops.
int PlayerDATA::*FieldOf(RewardTypeList::ItemReward currency) {
    using enum RewardTypeList::ItemReward;
    return currency == soulQty   ? &PlayerDATA::soulQty
           : currency == seedQty ? &PlayerDATA::seedQty
                                 : &PlayerDATA::waterQty;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object that carries the component. A null reference is passed over, so a
// chest may lack a continue button or a supplementary reward.
template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void GiveReward::Awake() {
    audioSource = Get<AudioSource>();
    // The taps play their clip through this source without a check, so one is added where the
    // object has none.
    if (!audioSource) audioSource = AddAudioSource(gameObject());
}

void GiveReward::Start() {
    for (const Ref<Image>& picture : {imgItemXposure, imgItem}) {
        picture->sprite = {};
        picture->color = kClear;
    }
    Show(txtBackground, false);
    if (storyMode) storyUnlocker = FindByType<StoryUnlocker>();
    // Needs the unlocker found just above. The answer is held until `ReinitRewards`, so a win
    // stored after this point does not cut the full list down to the token.
    rewardGiven = PaidBefore();
    if (!adSystem) adSystem = FindByType<AdSystem>();
    if (adSystem) {
        adSystem->OnEventWatchAdComplete.Subscribe(this, &GiveReward::EL_GiveMoreBattleReward);
        adSystem->OnSupplementPaid.Subscribe(this, &GiveReward::EL_SupplementPaid);
    }
}

// A story level won before pays only a token, unless its chest was left before it paid.
bool GiveReward::PaidBefore() const {
    return storyMode && storyUnlocker && storyUnlocker->Won() && !storyUnlocker->ChestDue();
}

void GiveReward::ActivateRewards() {
    RewardPanel->SetActive(true);
}

void GiveReward::DeactivateRewards() {
    RewardPanel->SetActive(false);
}

// With two entries in the list, taps one and two pay at index 0 and 1, and tap three finds index 2
// and closes the chest.
void GiveReward::GiveTheRewards() {
    if (const PlayerDATA* profile = PlayerDATA::playerData) {
        // Read again at each tap, so that a second gift of the same currency counts up from the
        // total the first one left.
        soulInit = profile->soulQty;
        seedInit = profile->seedQty;
        waterInit = profile->waterQty;
    }
    Log::Info("Giving reward");
    if (rewardGiven) {
        // The token is paid on the first tap alone; the second one closes the chest.
        if (rewardIndex >= 1) {
            Close();
            return Show(supplementReward, true);
        }
        audioSource->PlayOneShot(giftClip);
        ShowGift(Currency::soulQty);
        itemQtyTxt->text = Text("+", kTokenSouls);
        const int total = PlayerDATA::playerData ? Pay(&PlayerDATA::soulQty, kTokenSouls) : soulInit;
        StartRoutine(Distribute(soulInit, total));
        ++rewardIndex;
        Log::Info("Reward already given, giving a small reward");
        return;
    }
    // Cleared at the first tap, before an entry pays: a chest left halfway is no longer due and
    // cannot pay its first entries again.
    if (rewardIndex == 0 && storyMode && storyUnlocker) storyUnlocker->SetChestDue(false);
    if (rewardIndex < static_cast<int>(rewardTypeLists.size())) {
        audioSource->PlayOneShot(giftClip);
        const RewardTypeList entry = rewardTypeLists[rewardIndex];
        Log::Info(NameOf(entry.itemReward));
        ShowGift(entry.itemReward);
        itemQtyTxt->text = Text("+", entry.rewardQty);
        const int before = InitOf(entry.itemReward);
        // Without a profile nothing is paid: the total equals the start, and `Distribute` has no
        // step to take.
        const int total = PlayerDATA::playerData ? Pay(FieldOf(entry.itemReward), entry.rewardQty) : before;
        StartRoutine(Distribute(before, total));
        ++rewardIndex;
        return;
    }
    Close();
    if (updatePlayerLobby) {
        if (PlayerLoader* panel = FindByType<PlayerLoader>()) panel->LoadDataPlayer();
    }
    if (storyMode) Show(supplementReward, true);
    if (useIntersticialAd && adSystem) adSystem->PlayInterstitialAD();
    if (useSupplementReward) {
        Log::Info("Distribution base reward finished, asking supp reward");
        // With `useSupplementReward` set, the supplementary object must exist and hold a button,
        // as it is used here unchecked. Old handlers are dropped so that one press asks for one
        // advertisement.
        Event<>& click = supplementReward->Find<Button>()->onClick;
        click.UnsubscribeAll();
        click.Subscribe(this, &GiveReward::GiveMoreReward);
        Show(supplementReward, true);
    }
}

// The pictures and the effect of a gift of that currency.
void GiveReward::ShowGift(Currency currency) {
    Show(txtBackground, true);
    for (const Ref<Image>& picture : {imgItemXposure, imgItem}) {
        Show(picture, true);
        // `Start` and `ResetChestLook` leave the pictures clear, so a new sprite would stay unseen
        // without its tint.
        picture->color = kWhite;
        picture->sprite = PictureOf(currency);
    }
    Show(itemQtyTxt, true);
    Show(playrQtyTxt, true);
    if (ParticleSystem* effect = imgItemXposure->gameObject().GetInChildren<ParticleSystem>()) effect->Play();
    coffinSKeleton->Play(0, "animation", false);
}

void GiveReward::Close() {
    for (const Ref<Image>& picture : {imgItemXposure, imgItem}) Show(picture, false);
    Show(itemQtyTxt, false);
    Show(playrQtyTxt, false);
    Show(coffinSKeleton, false);
    txtBackground->color = kClear;
    Show(continueButton, true);
    // Another tap would run the closing steps again, the interstitial included; `ReinitRewards`
    // turns the button back on.
    ChestButton().interactable = false;
}

// Only for display: the totals are stored already. One step every `kCountStepSeconds`, however long the frames.
Routine GiveReward::Distribute(int start_i, int endNumb_i) {
    float owed = 0;
    while (start_i < endNumb_i) {
        co_await Seconds(kCountStepSeconds);
        owed += Time::DeltaTime() / kCountStepSeconds;
        // A frame of 0.016 s owes 3.2 steps: three are taken and 0.2 is carried on. A frame of
        // 0.002 s owes 0.4 but still takes one, and the debt stays at 0. The upper bound keeps the
        // label from passing the total, and the loop's condition keeps that bound at 1 or more, as
        // the clamp needs.
        const int steps = std::clamp(static_cast<int>(owed), 1, endNumb_i - start_i);
        owed = std::max(0.f, owed - static_cast<float>(steps));
        start_i += steps;
        playrQtyTxt->text = Text(start_i);
    }
}

void GiveReward::GiveMoreReward() {
    const TutorialManager* story = FindByType<TutorialManager>();
    Vorlanth::Analytics::AdAnalytics::EventAdDisplayed_AnalyticsFB(
        story ? Text("GiveMoreReward_Lvl", story->currentLvl + 1) : std::string("GiveMoreReward"));
    audioSource->PlayOneShot(giftClip);
    // Set before the advertisement is asked for, since `EL_SupplementPaid` ignores a chest that
    // has no request open.
    supplementAsked_ = true;
    if (adSystem) adSystem->PlayRewardedVideoSup(supQty);
    Log::Info("Giving More Reward Story");
}

// The supplementary gift shows once its advertisement has paid, not before: a skipped one gives nothing to see.
void GiveReward::EL_SupplementPaid(int souls) {
    // Reads and clears the request in one step: other chests that hear the same event do nothing,
    // and a repeated event shows no second gift.
    if (!std::exchange(supplementAsked_, false)) return;
    Show(supplementReward, false);
    ShowGift(Currency::soulQty);
    // `Close` left the background clear, and `ShowGift` only activates its object.
    txtBackground->color = kBlack;
    const int total = PlayerDATA::playerData->soulQty;
    itemQtyTxt->text = Text("+", souls);
    // Nothing is paid here, as the total already includes the souls. The start is worked back from
    // it: a total of 500 with 20 paid counts up from 480.
    StartRoutine(Distribute(Added(total, -souls), total));
}

// The chest shows once the advertisement has paid, in `EL_GiveMoreBattleReward`: shown now, with its continue hidden
// until then, it would hold the player should no advertisement come.
void GiveReward::GiveMoreBattleReward() {
    // Takes the list's hand-out off the chest, so that tapping it does not pay those entries
    // beside the advertisement's gift.
    ChestButton().onClick.UnsubscribeAll();
    if (adSystem) adSystem->PlayRewardedVideoGen(adRefBattleReward);
    Log::Info("Giving More Reward Battle");
}

void GiveReward::EL_GiveMoreBattleReward(const std::string& adRef_i) {
    // The event names the advertisement that paid, and each subscribed chest hears it. The test
    // for an empty name keeps a chest without a reference of its own from matching one.
    if (adRef_i.empty() || adRef_i != adRefBattleReward) return;
    Show(GiveRewardPanel, true);
    ShowGift(Currency::soulQty);
    txtBackground->color = kBlack;
    // A player of level 7 gets 7 * 100 = 700 souls.
    supRewardQty = PlayerDATA::playerData->playerLvl * kBattleSoulsALevel;
    soulInit = PlayerDATA::playerData->soulQty;
    const int total = Added(soulInit, supRewardQty);
    itemQtyTxt->text = Text("+", supRewardQty);
    playrQtyTxt->text = Text(total);
    Log::Info("GiveReward=> SoulQty Init ", soulInit, " new value =", total);
    PlayerDATA::playerData->Store(&PlayerDATA::soulQty, total);
    if (PlayerLoader* panel = FindByType<PlayerLoader>()) panel->UpdatePlayerSoulQty(total);
    Show(continueButton, true);
    StartRoutine(Distribute(soulInit, total));
}

void ResetChestLook(const ChestLook& look, const Ref<GameObject>& panel) {
    for (const Ref<Image>& picture : {look.imgItemXposure, look.imgItem}) {
        picture->sprite = {};
        picture->color = kClear;
        Show(picture, true);
    }
    Show(look.txtBackground, false);
    look.itemQtyTxt->text.clear();
    Show(look.playrQtyTxt, true);
    Show(look.coffinSKeleton, true);
    Show(look.continueButton, false);
    Show(look.supplementReward, false);
    Show(panel, false);
}

void GiveReward::ReinitRewards() {
    // Asked anew: once the profile holds the level as won and its chest is no longer due, the next
    // hand-out gives only the token.
    rewardGiven = PaidBefore();
    rewardIndex = 0;
    if (supplementReward) {
        if (MenuNav* navigation = supplementReward->Find<MenuNav>()) navigation->OpenPanel();
    }
    ResetChestLook(*this, RewardPanel);
    // `Close` hid this label, and `ResetChestLook` empties it without showing it.
    Show(itemQtyTxt, true);
    ChestButton().interactable = true;
}

std::vector<RewardTypeList> GiveReward::Given() const {
    if (rewardGiven)
        return rewardIndex >= 1 ? std::vector{RewardTypeList{Currency::soulQty, kTokenSouls}}
                                : std::vector<RewardTypeList>{};
    // Bounded on both sides so that the end stays inside the list: index 2 of three entries gives
    // the first two.
    const auto given = std::min<std::size_t>(std::max(rewardIndex, 0), rewardTypeLists.size());
    return {rewardTypeLists.begin(), rewardTypeLists.begin() + static_cast<std::ptrdiff_t>(given)};
}

Sprite& GiveReward::PictureOf(Currency currency) {
    return currency == Currency::soulQty ? soulImg : currency == Currency::seedQty ? seedImg : waterImg;
}

int& GiveReward::InitOf(Currency currency) {
    return currency == Currency::soulQty ? soulInit : currency == Currency::seedQty ? seedInit : waterInit;
}

Button& GiveReward::ChestButton() const {
    // `ReinitRewards` calls this just after hiding the panel, so the search has to reach hidden
    // objects too. The panel must hold a button, because the result is dereferenced.
    return *RewardPanel->GetInChildren<Button>(Among::all);
}
