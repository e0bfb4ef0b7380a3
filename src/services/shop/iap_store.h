#pragma once

#include "platform/graphics.h"
#include "platform/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class PlayerDATA;

// The lobby's shop: its rows sell seeds and drops of eternity for souls, and the store's purchases give packs of souls
// and the deal. Every sale shows the confirmation panel for two seconds, with a burst.
class IAPStore : public Component, public Store::Listener {
public:
    Ref<Label> tmpSouls;
    Ref<Label> tmpSeeds;
    Ref<Label> tmpDrop;
    Ref<GameObject> panel;
    Ref<ParticleSystem> particle;
    Ref<Label> qtyShop;
    Ref<Image> typeImg;
    Sprite seedImg;
    Sprite soulImg;
    Sprite waterImg;
    Ref<ParticleSystem> seedParticulEffect;
    Ref<ParticleSystem> waterParticulEffect;
    Ref<ParticleSystem> soulParticulEffect;  // not played by the shop
    Ref<GameObject> needSeedPanel;
    Ref<GameObject> needWaterPanel;
    std::string souls40 = "com.vorlanth.verdanquill.40souls";
    std::string souls100 = "com.vorlanth.verdanquill.100souls";
    std::string souls600 = "com.vorlanth.verdanquill.600souls";
    std::string deal1 = "com.vorlanth.verdanquill.deal1";
    std::string user;

    // A row of the shop: its price in souls and what it gives.
    struct Row {
        int price;
        int amount;
        bool seeds;  // or else drops
    };
    // In the order of the operations below.
    static constexpr Row kRows[] = {
        {100, 5, true},    {200, 15, true},    {700, 60, true},     {200, 3, false},      {600, 10, false},
        {2500, 50, false}, {4500, 100, false}, {21000, 500, false}, {40000, 1000, false},
    };

    // Each does nothing while the souls are fewer than its price.
    void GiveSeed_Tiers1() { Sell(kRows[0]); }
    void GiveSeed_Tiers2() { Sell(kRows[1]); }
    void GiveSeed_Tiers3() { Sell(kRows[2]); }
    void GiveDropOfEternity_Tiers1() { Sell(kRows[3]); }
    void GiveDropOfEternity_Tiers2() { Sell(kRows[4]); }
    void GiveDropOfEternity_Tiers3() { Sell(kRows[5]); }
    void GiveDropOfEternity_Tiers4() { Sell(kRows[6]); }
    void GiveDropOfEternity_Tiers5() { Sell(kRows[7]); }
    void GiveDropOfEternity_Tiers6() { Sell(kRows[8]); }

    // A product outside the four is logged and shows nothing.
    void OnPurchaseComplete(const Store::Product& product) override;
    void OnPurchaseFailure(const Store::Product& /*product*/, Store::Failure /*rease*/) override {}

    // Hides the panel two seconds after the sale that started it.
    Routine HideIt();

private:
    void Start() override;
    void OnDestroy() override { Store::RemoveListener(*this); }
    void Sell(const Row& row);
    void GiveSouls(int souls, void (*event)(int));
    void GiveDeal();
    void Confirm(const std::string& text, const Sprite& icon);
};
