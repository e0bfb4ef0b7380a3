/*
 * Keeps the wallet's labels in step with its numbers through the overrides that Wallet declares,
 * and adds a sound source for the warning. Balance changes here go through SetBalance, not
 * straight to the field.
 */
#include "battle/sparthen.h"

#include "battle/brief_text.h"
#include "frontend/audio/master_source.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/log.h"

void Sparthen::Start() {
    SetBalance(startSparthen);
    RaiseIncome(0);
    audioSource = AddAudioSource(gameObject());
    if (!useNetwork) StartChrono();
}

void Sparthen::Refund(int sparthenCost) {
    SetBalance(currentSparthen + sparthenCost);
    Log::Info("Tower refund ", sparthenCost);
}

void Sparthen::ReinitSparthen() {
    totalSpentSparthensForCreeps = totalIncomeSparthensForCreeps = 0;
    SetBalance(startSparthen);
}

void Sparthen::ShowBalance() {
    numbTxtSparthen->text = Text(currentSparthen);
}

void Sparthen::ShowIncome() {
    // The figure is a sum: a startSparthen of 100 and a total of 20 show as 120.
    nextIncomeTMP->text =
        Text(TextLocaliserUI::TranslateDynamically("nextIncome_id"), startSparthen + totalIncomeSparthensForCreeps);
}

void Sparthen::ShowCountdown(int secondsLeft) {
    chronoTxtUGUI->text = Text(secondsLeft);
}

void Sparthen::SayItIsShort(bool check) {
    StartRoutine(ShowBriefly(txtMPUGUI, TextLocaliserUI::TranslateDynamically("weNeedSparthen_id")));
    // The message starts on each call, but the sound waits until the previous one has ended, so
    // repeated calls do not pile it up.
    if (check && !audioSource->IsPlaying()) audioSource->PlayOneShot(needMoreSparthenSound);
}
