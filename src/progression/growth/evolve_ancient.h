#pragma once

#include "platform/graphics/sprite.h"
#include "progression/growth/growing_card.h"
#include "progression/growth/growth_rows.h"

// An ancient: each of its levels brings more tree cards (the ancient of defense) or warden cards (the ancient of
// warden) into the nest, and gates their growths. Its own growths ask for a mother-tree level.
class EvolveAncient : public GrowingCard {
public:
    std::vector<AncientLvlEvol> ancientToUpgrade;
    Ref<GameObject> ancientUpgradePanel;  // shared by both ancients
    Template cardUnlockedPrefab;          // a preview of a card that the next level brings
    Ref<GameObject> populateUnder;
    Sprite ancientSprite;
    Ref<GameObject> cardView;  // what the player sees of it, in the nest

    // Found on the view, and in the panel.
    Ref<Label> cardLvlpanel;
    Ref<Image> defedingTreeImg;
    Ref<Label> dTcardName, cardLvl;
    Ref<GameObject> panelMotherLvlNeed;
    Ref<Label> motherTreeLvlTMP;

    AncientType Type() const { return ancientToUpgrade.front().ancientType; }

    void DisplayUpgradeDefendingTree();
    // Brings in the cards of the rows below the level.
    void CardUnlocker();

private:
    void Start() override;
    void InitAncientDB();
    void HideCards();

    std::string CardKey() const override { return NameOf(Type()); }
    // A growth's start is stamped beside the trees', its level kept under the ancients.
    std::string DbNode() const override { return "defendingTree/" + CardKey(); }
    std::string LevelNode() const override { return "ancient/" + CardKey(); }
    int RowCount() const override { return static_cast<int>(ancientToUpgrade.size()); }
    std::int64_t DurationMs(int row) const override { return WholeHoursMs(ancientToUpgrade.at(row).evolveHours); }
    int SoulsCost(int row) const override { return ancientToUpgrade.at(row).soulsCost; }
    bool GateOpen(int row) const override;
    void OnCompleted() override;
};
