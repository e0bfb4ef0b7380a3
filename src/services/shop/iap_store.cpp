#include "services/shop/iap_store.h"

#include "frontend/text/text_localiser_ui.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_loader.h"
#include "progression/rewards/currency.h"
#include "services/game_services.h"

namespace {

constexpr double kPanelSeconds = 2;

struct Pack {
    int souls, seeds, drops;
};
constexpr Pack kDeal{30000, 30, 120};

std::string Amount(int amount, const char* key) {
    return Text(amount, " ", TextLocaliserUI::TranslateDynamically(key));
}

}  // namespace

void IAPStore::Start() {
    user = Authentificate::authentificate->userUniqueID;
    Store::AddListener(*this, *this);
}

void IAPStore::Sell(const Row& row) {
    PlayerDATA& profile = *PlayerDATA::playerData;
    if (profile.soulQty < row.price) return;
    int& currency = row.seeds ? profile.seedQty : profile.waterQty;
    currency = Added(currency, row.amount);
    if (Ref<Label> shown = row.seeds ? tmpSeeds : tmpDrop) shown->text = Text(currency);
    profile.soulQty -= row.price;
    if (tmpSouls) tmpSouls->text = Text(profile.soulQty);
    PlayerDATA::UpdateDB(user, row.seeds ? "seedQty" : "waterQty", currency);
    PlayerDATA::UpdateDB(user, "soulQty", profile.soulQty);
    Confirm(Amount(row.amount, row.seeds ? "shopSeeds_id" : "shopDrops_id"), row.seeds ? seedImg : waterImg);
    if (Ref<GameObject> lacking = row.seeds ? needSeedPanel : needWaterPanel) lacking->SetActive(false);
    if (Ref<ParticleSystem> effect = row.seeds ? seedParticulEffect : waterParticulEffect) effect->Play();
}

void IAPStore::OnPurchaseComplete(const Store::Product& product) {
    if (product.id == souls40) {
        GiveSouls(4000, &GameServices::EventPurchaseSouls_Tiers1_AnalyticsFB);
    } else if (product.id == souls100) {
        GiveSouls(10000, &GameServices::EventPurchaseSouls_Tiers2_AnalyticsFB);
    } else if (product.id == souls600) {
        GiveSouls(60000, &GameServices::EventPurchaseSouls_Tiers3_AnalyticsFB);
    } else if (product.id == deal1) {
        GiveDeal();
    } else {
        Log::Error("The store gave ", product.id, ", which the shop does not sell");
    }
}

void IAPStore::GiveSouls(int souls, void (*event)(int)) {
    PlayerDATA& profile = *PlayerDATA::playerData;
    profile.soulQty = Added(profile.soulQty, souls);
    if (tmpSouls) tmpSouls->text = Text(profile.soulQty);
    PlayerDATA::UpdateDB(user, "soulQty", profile.soulQty);
    Confirm(Amount(souls, "shopSouls_id"), soulImg);
    event(souls);
    if (GameServices* services = GameServices::gameServices)
        services->IncrementVorlStepsAchievement(QuestName::souls, souls);
}

void IAPStore::GiveDeal() {
    PlayerDATA& profile = *PlayerDATA::playerData;
    const int souls = Added(profile.soulQty, kDeal.souls);
    const int seeds = Added(profile.seedQty, kDeal.seeds);
    const int drops = Added(profile.waterQty, kDeal.drops);
    PlayerDATA::UpdateDB(user, "soulQty", souls);
    PlayerDATA::UpdateDB(user, "seedQty", seeds);
    PlayerDATA::UpdateDB(user, "waterQty", drops);
    if (tmpSouls) tmpSouls->text = Text(souls);
    if (tmpSeeds) tmpSeeds->text = Text(seeds);
    if (tmpDrop) tmpDrop->text = Text(drops);
    profile.soulQty = souls;
    profile.seedQty = seeds;
    profile.waterQty = drops;
    Confirm(Amount(kDeal.souls, "shopSouls_id") + "\n" + Amount(kDeal.seeds, "shopSeeds_id") + "\n" +
                Amount(kDeal.drops, "shopDrops_id"),
            soulImg);
    GameServices::EventPurchaseSouls_Deal1_AnalyticsFB();
}

void IAPStore::Confirm(const std::string& text, const Sprite& icon) {
    if (qtyShop) qtyShop->text = text;
    if (typeImg) typeImg->sprite = icon;
    if (panel) panel->SetActive(true);
    if (particle) particle->Play();
    StartRoutine(HideIt());
    if (PlayerLoader* lobby = FindByType<PlayerLoader>()) lobby->LoadDataPlayer();
}

Routine IAPStore::HideIt() {
    co_await Seconds(kPanelSeconds);
    if (panel) panel->SetActive(false);
}
