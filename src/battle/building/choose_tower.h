#pragma once

#include "platform/ui.h"
#include "profile/cards/item_data.h"

class MultiSpawn;

// A tree card. Held, it shows what the tree does; dragged upward, it puts a preview of the tree under the pointer.
class ChooseTower : public Component, public PointerListener {
public:
    const ItemData* towerData = nullptr;
    int playerNumb = 1;
    // Where a preview is made, from the ground's origin. It must be a corner between four cells.
    float startOffsetX = 0;
    float startOffsetY = 0;
    Ref<GameObject> panelZoom;
    // Online; with `method2` in the room-event mode, without in the remote-call mode, where the preview is made on
    // every board.
    bool useNetwork = false;
    bool method2 = false;
    Ref<MultiSpawn> multiSpawn;

    bool chooseTowerClick = false;  // a preview has been made from this card

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { EndHold(); }
    // Makes the preview.
    void ConfirmTower();
    void ButtonRelease();

private:
    void Start() override;
    void Update() override;
    void HoldClickManager();
    void EndHold();
    void FillZoom() const;
    // Null when the network cannot make it now.
    GameObject* MakePreview(GameObject& ground) const;

    bool buttonPressed = false;
    bool clicking = false;  // the hold is being timed
    double clickDuration = 0;
    Vec2 mousePosClick;
};
