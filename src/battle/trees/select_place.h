#pragma once

#include "platform/ui/pointer.h"
#include "profile/cards/item_data.h"

class GridVorl;

// A tree on a ground: whose it is, its level, and whether it is grown. A press on a grown one opens the tree panel.
class SelectPlace : public Component, public PointerListener {
public:
    const ItemData* towerData = nullptr;
    Ref<GridVorl> towerGridVorl;  // its footprint
    AudioClip growingSound;
    bool AI = false;            // keeps the owner and ground that its creator gave it, instead of the local side's
    bool towerInQueue = false;  // ignores presses
    // Online; with `methode2` in the room-event mode, without in the remote-call mode.
    bool useNetwork = false;
    bool methode2 = false;

    int ownerId = 1;
    Ref<GameObject> myGroundGo;
    bool locked = false;  // its build is confirmed
    int treeCurrentLvl = 0;
    int treeId = 0;
    bool allowSelection = true;

    void SnapToGridTreePlacer(float xPos_i, float yPos_i) { gameObject().SetPosition({xPos_i, yPos_i}); }
    // Ends its time as a preview: it sprouts, and will shoot.
    void TakeRoot();
    // From 0 to 2, with the look that goes with it.
    void SetLevel(int level);
    // The tint and the range circle.
    void ShowSelected(bool selected);

    void OnPointerDown(const PointerEvent&) override;

private:
    void Start() override;
    void HandToConfirmPanel();
    void OpenTreePanel();
};
