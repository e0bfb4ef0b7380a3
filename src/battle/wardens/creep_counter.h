#pragma once

#include "platform/text_format.h"
#include "platform/ui/label.h"

// Shows how many of the player's own wardens are on the field.
class CreepCounter : public Component {
public:
    Ref<Label> currentWardenCountTxt;

    int currentWardenCount = 0;
    int deadCount = 0;
    int aliveCount = 0;

    void UpdateCurrentWarden(int value_i) {
        deadCount += value_i < 0;
        aliveCount += value_i > 0;
        ForceCount(currentWardenCount + value_i);
    }
    void ForceCount(int numbOfWarden_i) {
        currentWardenCountTxt->text = Text(currentWardenCount = std::max(numbOfWarden_i, 0));
    }
};
