#pragma once

#include "platform/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The parts of a chest that a reset puts back: the chest's own, and those that a quest row holds of its chest.
struct ChestLook {
    Ref<Skeleton> coffinSKeleton;  // plays "animation" at each gift
    Ref<Label> playrQtyTxt;
    Ref<Label> itemQtyTxt;
    Ref<Button> continueButton;
    Ref<GameObject> supplementReward;  // with a button and a `MenuNav`
    Ref<Image> txtBackground;
    Ref<Image> imgItemXposure;  // with the gift's particle effect below it
    Ref<Image> imgItem;
};
// Clears the gift's pictures and amount, shows the player's amount and the chest, and hides the gift's background, the
// continue button, the supplementary reward and the chest's panel.
void ResetChestLook(const ChestLook& look, const Ref<GameObject>& panel);
