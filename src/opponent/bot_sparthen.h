#pragma once

#include "battle/wallet.h"

// The computer opponent's own wallet: the same income rule as the player's, with no labels, sounds or messages. Its
// income starts only when its side is wired.
class BotSparthen : public Wallet {
public:
    float timeRemaining = 0;  // whole seconds until the next income

    // Starts a battle afresh: the balance, the totals and the countdown.
    void ForceStartIncome();
    // The balance only.
    void InitBotSparthen();

private:
    void Start() override { currentSparthen = startSparthen; }
    void ShowCountdown(int secondsLeft) override { timeRemaining = static_cast<float>(secondsLeft); }
};
