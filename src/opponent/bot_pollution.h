#pragma once

#include "platform/scene.h"

// The computer's hidden pollution reserve: its trees drain it every second, and below 70 % on a full ground it orders
// a purifying well.
class BotPollution : public Component {
public:
    float healthInit = 50;
    float currentPollution = 50;
    float totalPollution = 0;  // drained each second
    float healthNewLength = 1;
    bool needToBuildPurifyingWell = false;

    void AddSubstractPollution(float pollution_i);
    void ReduceHealthBar();
};
