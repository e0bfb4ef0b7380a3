/*
 * Keeps a balance and adds the income to it at the end of each countdown. Balance changes go
 * through SetBalance and income changes through RaiseIncome, which call the display hooks that a
 * derived wallet may fill in.
 */
#include "battle/wallet.h"

#include "multiplayer/multiplayer_settings.h"

void Wallet::Update() {
    if (!useNetwork || !MultiplayerSettings::multiplayerSettings->startIncome) return;
    // Clearing the flag makes this branch run once, so a second countdown is never started from
    // here.
    useNetwork = false;
    StartChrono();
}

void Wallet::StartChrono() {
    StartRoutine(Chrono());
}

Routine Wallet::Chrono() {
    for (;;) {
        double elapsed = 0;
        for (int left = cooldown; left > 0;) {
            elapsed += Time::DeltaTime();
            // Whole seconds are dropped: with a cool-down of 10, 0.9 elapsed still shows 10 and
            // 1.0 shows 9.
            left = cooldown - static_cast<int>(elapsed);
            ShowCountdown(std::max(left, 0));
            co_await NextFrame();
        }
        if (PaysIncome()) IncomeSparthen();
        // A cool-down of none pays once a frame, and never stalls the frame.
        if (cooldown <= 0) co_await NextFrame();
    }
}

void Wallet::IncomeSparthen() {
    SetBalance(currentSparthen + startSparthen + totalIncomeSparthensForCreeps);
    // A rise of nothing only refreshes the income shown.
    RaiseIncome(0);
}

void Wallet::SpendSparthen(int spendingSparthen, int incomeSparthen_i, bool creepSpent) {
    canUse = currentSparthen >= spendingSparthen;
    if (!canUse) return SayItIsShort(false);
    SetBalance(currentSparthen - spendingSparthen);
    if (!creepSpent) return;
    totalSpentSparthensForCreeps += spendingSparthen;
    RaiseIncome(incomeSparthen_i);
}

bool Wallet::CheckSparthen(int spendingSparthen, int /*incomeSparthen_i*/) {
    canUse = currentSparthen >= spendingSparthen;
    if (!canUse) SayItIsShort(true);
    ShowBalance();
    return canUse;
}

void Wallet::SetBalance(float balance) {
    currentSparthen = balance;
    ShowBalance();
}

void Wallet::RaiseIncome(int rise) {
    totalIncomeSparthensForCreeps += rise;
    ShowIncome();
}
