#include "battle/sparthen.h"

#include "battle/brief_text.h"
#include "frontend/audio/master_source.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/multiplayer_settings.h"
#include "platform/log.h"

void Sparthen::Start() {
    SetBalance(startSparthen);
    RaiseIncome(0);
    audioSource = AddAudioSource(gameObject());
    if (!useNetwork) StartRoutine(Chrono());
}

void Sparthen::Update() {
    if (!useNetwork || !MultiplayerSettings::multiplayerSettings->startIncome) return;
    useNetwork = false;
    StartRoutine(Chrono());
}

Routine Sparthen::Chrono() {
    for (;;) {
        double elapsed = 0;
        for (int left = cooldown; left > 0;) {
            elapsed += Time::DeltaTime();
            left = cooldown - static_cast<int>(elapsed);
            chronoTxtUGUI->text = Text(std::max(left, 0));
            co_await NextFrame();
        }
        if (!AiControl) IncomeSparthen();
    }
}

void Sparthen::IncomeSparthen() {
    SetBalance(currentSparthen + startSparthen + totalIncomeSparthensForCreeps);
    RaiseIncome(0);
}

void Sparthen::SpendSparthen(int spendingSparthen, int incomeSparthen_i, bool creepSpent) {
    canUse = currentSparthen >= spendingSparthen;
    if (!canUse) return SayItIsShort();
    SetBalance(currentSparthen - spendingSparthen);
    if (!creepSpent) return;
    totalSpentSparthensForCreeps += spendingSparthen;
    RaiseIncome(incomeSparthen_i);
}

bool Sparthen::CheckSparthen(int spendingSparthen, int /*incomeSparthen_i*/) {
    canUse = currentSparthen >= spendingSparthen;
    if (canUse) return true;
    SayItIsShort();
    if (!audioSource->IsPlaying()) audioSource->PlayOneShot(needMoreSparthenSound);
    return false;
}

void Sparthen::Refund(int sparthenCost) {
    SetBalance(currentSparthen + sparthenCost);
    Log::Info("Tower refund ", sparthenCost);
}

void Sparthen::ReinitSparthen() {
    totalSpentSparthensForCreeps = totalIncomeSparthensForCreeps = 0;
    SetBalance(startSparthen);
}

void Sparthen::SetBalance(float balance) {
    numbTxtSparthen->text = Text(currentSparthen = balance);
}

void Sparthen::RaiseIncome(int rise) {
    totalIncomeSparthensForCreeps += rise;
    nextIncomeTMP->text = Text("Next income:", startSparthen + totalIncomeSparthensForCreeps);
}

void Sparthen::SayItIsShort() {
    StartRoutine(ShowBriefly(txtMPUGUI, TextLocaliserUI::TranslateDynamically("weNeedSparthen_id")));
}
