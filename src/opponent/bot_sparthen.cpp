/*
 * Puts the computer's wallet back to its starting balance, alone or with totals and countdown;
 * routines still running are stopped before the countdown starts anew.
 */
#include "opponent/bot_sparthen.h"

#include "platform/log.h"

void BotSparthen::ForceStartIncome() {
    Log::Info("BotSparthen refactoring");
    StopAllRoutines();
    canUse = false;
    totalSpentSparthensForCreeps = totalIncomeSparthensForCreeps = 0;
    currentSparthen = startSparthen;
    timeRemaining = static_cast<float>(cooldown);
    StartChrono();
}

void BotSparthen::InitBotSparthen() {
    Log::Info("BotSparthen refactoring");
    currentSparthen = startSparthen;
}
