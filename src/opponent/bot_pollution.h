#pragma once

#include "opponent/bot_battle.h"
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
    // A well order, at most once in each permit's time.
    void BotPollutionManager();

private:
    void Update() override;
    // Every battle starts from a full reserve that nothing drains yet.
    void StartAfresh();

    BotBattle battle_;
    float sinceDrain_ = 0;
    float timer_ = 0;
    bool canBuild_ = false;  // a well-order permit is there
};
