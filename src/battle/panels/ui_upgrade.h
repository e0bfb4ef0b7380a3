#pragma once

#include "platform/rooms.h"
#include "platform/ui.h"
#include "profile/cards/item_data.h"

class MultiSpawn;
class SelectPlace;
class WarAchievement;

// The tree panel's upgrade button.
class UIUpgrade : public Component {
public:
    Ref<Label> TMPtextMain;
    Ref<Label> sparthenCost;
    Template upgradeCircle;
    AudioClip upgradeSound;
    Ref<WarAchievement> warAchievement;  // online: counts the upgrades
    // Online: the other board's copy takes the level too, in the room-event mode (`method2`) through its event, in
    // the remote-call mode through the call of the local anchor's view.
    bool useNetwork = false;
    bool method2 = false;
    Ref<MultiSpawn> multiSpawn;
    Ref<NetView> theNetView;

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
    void TellOtherBoard(const SelectPlace& tree) const;

    const ItemData* towerData = nullptr;
    int towerCurrentLvl = 0;
    int cost = 0;
};
