/*
 * Ties a nest card to one tree by overriding what NestCard leaves open. The rows of
 * `typeToUpgrade` give the duration, price and needed ancient level of each growth step, while
 * `towerData` gives the picture and battle cost. Both must be filled before the card is used, as
 * the overrides read them without a check.
 */
#pragma once

#include "profile/cards/item_data.h"
#include "progression/growth/growth_rows.h"
#include "progression/growth/nest_card.h"

// A tree card of the nest, one for each tree that grows.
class Evolve : public NestCard {
public:
    std::vector<TypeToUpgrade> typeToUpgrade;
    Ref<GameObject> upgradeDtPanel;
    const ItemData* towerData = nullptr;

    // Found in the panel.
    Ref<Label> attackValueTxt, aimTargetValueTxt, attackTypeValueTxt, rangeValueTxt, fireSpeedValueTxt;

    const ItemData* DtData() const { return towerData; }
    // The first row alone decides the tree, so the list needs at least one row.
    DTtype Type() const { return typeToUpgrade.front().defendingTreeType; }

    // The card's own button.
    void DisplayUpgradeDefendingTree() { DisplayCard(); }

private:
    std::string CardKey() const override { return NameOf(Type()); }
    // The same node that ReadCards loads the tree's level and stamp from, so the key must stay
    // equal to the type's name.
    std::string DbNode() const override { return "defendingTree/" + CardKey(); }
    int RowCount() const override { return static_cast<int>(typeToUpgrade.size()); }
    // Rows count from 0, and `at` throws for a row outside the list, here and in the cost and
    // ancient level below.
    std::int64_t DurationMs(int row) const override { return CardGrowthMs(typeToUpgrade.at(row).evolveHours); }
    int SoulsCost(int row) const override { return typeToUpgrade.at(row).soulsCost; }

    GameObject* DetailPanel() const override { return upgradeDtPanel; }
    int StoredLevel() const override;
    // These two trees are starters whatever their stored level.
    bool Starter() const override { return Type() == DTtype::arrowTree || Type() == DTtype::canonTree; }
    Sprite Picture() const override { return towerData->dtCard; }
    std::string CardName() const override;
    int BattleCost() const override { return towerData->towerLvlData.front().Cost; }
    int AncientLevel() const override;
    int AncientNeeded(int row) const override { return typeToUpgrade.at(row).ancientTreeLvl; }
    std::string DeckName() const override { return NameOf(DeckType::defendingTreeDeck); }
    void HandToDeck() const override;
    void Register(bool unlocked_i) override;
    void RefreshRegistry() override;
    void ShowStats(int bonusRow) override;
    void FindOwnWidgets(const GameObject& panel) override;
    // Each grown level of a tree card counts toward a quest and an achievement.
    void OnCompleted() override;
};
