#pragma once

#include "platform/audio.h"
#include "platform/ui.h"

// The battle's currency: pays an income each period, which grows with every warden sent.
class Sparthen : public Component {
public:
    int cooldown = 10;        // seconds between two incomes
    float startSparthen = 0;  // also the income before any warden is sent
    bool AiControl = false;   // the countdown runs but pays nothing
    bool useNetwork = false;  // the countdown waits for the master's signal
    Ref<Label> numbTxtSparthen;
    Ref<Label> chronoTxtUGUI;
    Ref<Label> nextIncomeTMP;
    Ref<Label> txtMPUGUI;  // for the message that the balance is short
    AudioClip needMoreSparthenSound;

    float currentSparthen = 0;
    bool canUse = false;  // the last debit or check succeeded
    int totalSpentSparthensForCreeps = 0;
    int totalIncomeSparthensForCreeps = 0;

    void SpendSparthen(int spendingSparthen, int incomeSparthen_i, bool creepSpent);
    bool CheckSparthen(int spendingSparthen, int incomeSparthen_i);
    void Refund(int sparthenCost);
    // The bounty for a kill.
    void GiveSmallIncome() { SetBalance(currentSparthen + 1); }
    void IncomeSparthen();
    void IncreaseIncome() { RaiseIncome(1); }
    void ReinitSparthen();

private:
    void Start() override;
    void Update() override;
    Routine Chrono();
    void SetBalance(float balance);
    void RaiseIncome(int rise);
    void SayItIsShort();

    Ref<AudioSource> audioSource;
};
