#pragma once

#include "battle/wallet.h"
#include "platform/audio.h"
#include "platform/ui.h"

// The local player's wallet, on screen: the balance, the next income and its countdown, and a word when it is short.
class Sparthen : public Wallet {
public:
    bool AiControl = false;  // the countdown runs but pays nothing
    Ref<Label> numbTxtSparthen;
    Ref<Label> chronoTxtUGUI;
    Ref<Label> nextIncomeTMP;
    Ref<Label> txtMPUGUI;  // for the message that the balance is short
    AudioClip needMoreSparthenSound;

    void Refund(int sparthenCost);
    void IncreaseIncome() { RaiseIncome(1); }
    void ReinitSparthen();

private:
    void Start() override;
    void ShowBalance() override;
    void ShowIncome() override;
    void ShowCountdown(int secondsLeft) override;
    void SayItIsShort(bool check) override;
    bool PaysIncome() const override { return !AiControl; }

    Ref<AudioSource> audioSource;
};
