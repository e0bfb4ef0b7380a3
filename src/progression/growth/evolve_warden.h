/*
 * Describes a warden card to the nest: its table of growths, its panel widgets and the overrides
 * through which the base classes read them. The row overrides use at(), so a row outside the table
 * throws, and callers must rule out the top level first.
 */
#pragma once

#include "profile/cards/ennemy_data.h"
#include "progression/growth/growth_rows.h"
#include "progression/growth/nest_card.h"

// A warden card of the nest, one for each warden.
class EvolveWarden : public NestCard {
public:
    std::vector<WardenToUpgrade> wardenToUpgrade;
    Ref<GameObject> upgradeWardenPanel;
    // Not owned. The picture, name and cost overrides dereference it without a test, so it must be
    // set before they are called.
    const EnnemyData* wardenData = nullptr;
    WardenCode wardenCode{};
    Ref<Label> armorTypeValueTxt;
    Ref<GameObject> panelStats;  // hidden while the next growth falls short

    // Found in the panel.
    Ref<Label> lifeValueTxt, speedValueTxt, groundTargetValueTxt;

    const EnnemyData* WardenData() const { return wardenData; }

    void DisplayUpgradeDefendingTree() { DisplayCard(); }

private:
    // Forms both the preference keys and the database path; a changed name would no longer find
    // the progress saved under the old one.
    std::string CardKey() const override { return NameOf(wardenCode); }
    std::string DbNode() const override { return "wardenType/" + CardKey(); }
    int RowCount() const override { return static_cast<int>(wardenToUpgrade.size()); }
    // Hours may be fractional: 0.5 gives 1,800,000 ms.
    std::int64_t DurationMs(int row) const override { return CardGrowthMs(wardenToUpgrade.at(row).evolveHours); }
    int SoulsCost(int row) const override { return wardenToUpgrade.at(row).soulsCost; }

    GameObject* DetailPanel() const override { return upgradeWardenPanel; }
    int StoredLevel() const override;
    bool Starter() const override;
    Sprite Picture() const override { return wardenData->wardenCard; }
    std::string CardName() const override { return wardenData->wardenName; }
    // The cast drops any fraction.
    int BattleCost() const override { return static_cast<int>(wardenData->creepCost); }
    int AncientLevel() const override;
    int AncientNeeded(int row) const override { return wardenToUpgrade.at(row).ancientTreeLvl; }
    std::string DeckName() const override { return NameOf(DeckType::wardenDeck); }
    void HandToDeck() const override;
    void RefreshRegistry() override;
    void ShowStats(int bonusRow) override;
    void ShowGate(int row) override;
    void FindOwnWidgets(const GameObject& panel) override;
};
