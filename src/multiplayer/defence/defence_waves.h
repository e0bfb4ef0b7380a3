#pragma once

#include "battle/waves/ennemy_wave_manager.h"
#include "platform/audio.h"
#include "platform/ui.h"

class SystemInfoTxt;

// The defence mode: nobody sends wardens, and both sides get the same waves, from the moment the wallets start until
// a base falls. Online the master client numbers them and they travel like any batch; against the computer they are
// queued here. After the last wave the first comes again, with as many again of each for every round gone by,
// and each warden tougher by `bonusLifePerRound`.
class DefenceWaves : public Component {
public:
    float firstWaveSeconds = 12;
    float waveCooldown = 22;
    int bonusLifePerRound = 0;
    std::vector<EnnemyWaveManager> waves;
    Ref<SystemInfoTxt> mainTxt;
    Ref<Label> tmpWaveCD;
    AudioClip hintSound;

    int waveNumb = 0;  // started

private:
    void Start() override;
    void Update() override;
    void SendWave();
    void ShowCountdown();

    float timeLeft_ = 0;
    bool started_ = false;
    int shownSeconds_ = -1;
    Ref<AudioSource> audioSource_;
};
