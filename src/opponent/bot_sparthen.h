#pragma once

#include "platform/scene.h"

// The computer opponent's own wallet: the same income rule as the player's, with no labels, sounds or messages.
class BotSparthen : public Component {
public:
    int cooldown = 10;  // seconds between two incomes
    float startSparthen = 20;
    bool useNetwork = false;  // the income waits for the online start signal

    int totalSpentSparthensForCreeps = 0;
    int totalIncomeSparthensForCreeps = 0;
    float currentSparthen = 0;
    bool canUse = false;      // the last debit or check was covered
    float timeRemaining = 0;  // whole seconds until the next income

    void SpendSparthen(int spendingSparthen, int incomeSparthen_i, bool creepSpent);
    bool CheckSparthen(int spendingSparthen, int incomeSparthen_i);
    void GiveSmallIncome();
    // Starts a battle afresh: the balance, the totals and the countdown.
    void ForceStartIncome();
    void InitBotSparthen();
    void IncomeSparthen();
};
