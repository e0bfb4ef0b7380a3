#pragma once

#include "platform/ui.h"
#include "profile/cards/item_data.h"

class MultiSpawn;
class WarAchievement;

// The tree panel's upgrade button.
class UIUpgrade : public Component {
public:
    Ref<Label> TMPtextMain;
    Ref<Label> sparthenCost;
    Template upgradeCircle;
    AudioClip upgradeSound;
    Ref<WarAchievement> warAchievement;
    Ref<MultiSpawn> multiSpawn;  // online: the other board's copy takes the level too

    Ref<GameObject> selectedTower;
    bool upgradeClick = false;                   // a tree has had its first upgrade
    Event<const ItemData&, int> onTreeSelected;  // with its level

    // Offers the next level, or makes the button vanish when there is none.
    void GetTowerCurrentLvlData(GameObject& selectedTower_i, const ItemData* towerData_i, int currentTowerLvl_i);
    void TowerToUpgrade();
    void UnshowRange();

private:
    void Start() override;
    bool AtTopLevel() const;  // a passive tree is always there
    void PayAndUpgrade();

    const ItemData* towerData = nullptr;
    int towerCurrentLvl = 0;
    int cost = 0;
};
