#pragma once

#include "platform/scene.h"

// A side's purse of sparthen: the balance, the income that each period pays and each warden sent raises, and the
// debits that it covers. The player's wallet shows all this; the computer's keeps it to itself.
class Wallet : public Component {
public:
    int cooldown = 10;        // seconds between two incomes
    float startSparthen = 0;  // also the income before any warden is sent
    bool useNetwork = false;  // the countdown waits for the master's signal

    float currentSparthen = 0;
    bool canUse = false;  // the last debit or check succeeded
    int totalSpentSparthensForCreeps = 0;
    int totalIncomeSparthensForCreeps = 0;

    void SpendSparthen(int spendingSparthen, int incomeSparthen_i, bool creepSpent);
    bool CheckSparthen(int spendingSparthen, int incomeSparthen_i);
    // The bounty for a kill.
    void GiveSmallIncome() { SetBalance(currentSparthen + 1); }
    void IncomeSparthen();

protected:
    void Update() override;
    // Pays the income every period, from now on.
    void StartChrono();
    void SetBalance(float balance);
    void RaiseIncome(int rise);

    virtual void ShowBalance() {}
    virtual void ShowIncome() {}
    virtual void ShowCountdown(int /*secondsLeft*/) {}
    // A debit (or, with `check`, a check) that the balance does not cover.
    virtual void SayItIsShort(bool /*check*/) {}
    virtual bool PaysIncome() const { return true; }

private:
    Routine Chrono();
};
