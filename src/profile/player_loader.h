#pragma once

#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The lobby's profile panel: the currencies, the battle counts and the player's level.
class PlayerLoader : public Component {
public:
    Ref<Label> soulQtyTxt, seedQtyTxt, waterQtyTxt, treeQtyTxt;
    Ref<Label> victoryTxt, defeatTxt, victoryHalfTxt, defeatHalfTxt;
    Ref<Image> playerIcon;  // keeps its own picture at the top level
    Ref<Label> playerLvlTxt;
    Sprite lvl1Sprite, lvl2Sprite, lvl3Sprite, lvl4Sprite;
    Ref<Label> gameVersion;

    void LoadDataPlayer();
    // These set the profile's field and show it; storing it is up to the caller.
    void UpdatePlayerSoulQty(int newQty_i);
    void UpdatePlayerWaterQty(int newQty_i);

private:
    void Start() override { LoadDataPlayer(); }
};
