/*
 * Counts down to each wave of the defence mode and sends it to both sides. The countdown waits for
 * `startIncome`, then runs frame by frame until the battle ends. Each board counts and announces
 * the waves itself, while online only the master client sends the wardens.
 */
#include "multiplayer/defence/defence_waves.h"

#include <cmath>

#include "battle/player_info.h"
#include "battle/wardens/spawn_master.h"
#include "frontend/audio/master_source.h"
#include "frontend/text/system_info_txt.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/multiplayer_settings.h"
#include "platform/game_time.h"
#include "platform/text_format.h"

void DefenceWaves::Start() {
    audioSource_ = &AddAudioSource(gameObject());
    audioSource_->clip = hintSound;
}

void DefenceWaves::Update() {
    if (PlayerInfo::playerInfo->battleEnded || waves.empty()) {
        if (tmpWaveCD) tmpWaveCD->text.clear();
        return;
    }
    if (!MultiplayerSettings::multiplayerSettings->startIncome) return;
    // Loads the first delay once, on the first frame that finds the income started.
    if (!std::exchange(started_, true)) timeLeft_ = firstWaveSeconds;
    timeLeft_ -= Time::DeltaTime();
    if (timeLeft_ <= 0) {
        SendWave();
        timeLeft_ = waveCooldown;
    }
    ShowCountdown();
}

void DefenceWaves::ShowCountdown() {
    // Rounded up, so 0.2 seconds left shows 1. The label is rewritten only when this number
    // changes; `shownSeconds_` starts at -1, so the first one counts as a change.
    const int seconds = static_cast<int>(std::ceil(std::max(timeLeft_, 0.f)));
    if (!tmpWaveCD || std::exchange(shownSeconds_, seconds) == seconds) return;
    tmpWaveCD->text = Text(TextLocaliserUI::TranslateDynamically("waveIn_id"), ": ", seconds);
}

void DefenceWaves::SendWave() {
    // With 3 waves, a `waveNumb` of 4 picks index 1 in round 1: twice the wardens, each with one
    // `bonusLifePerRound`.
    const EnnemyWaveManager& wave = waves[waveNumb % waves.size()];
    // Each time round the waves are larger and tougher, so that one of the two mazes gives way.
    const int round = static_cast<int>(waveNumb / waves.size());
    const int bonusLife = round * bonusLifePerRound;
    ++waveNumb;
    if (mainTxt) mainTxt->UpdateText(TextLocaliserUI::TranslateDynamically("waveNumber_id") + Text(waveNumb));
    if (audioSource_) audioSource_->Play();
    MultiSpawn* events = FindByType<MultiSpawn>().Get();
    const bool online = MultiSpawn::Drives(events);
    // Leaves only after the number, text and sound, so the other boards keep count without sending
    // the wave again.
    if (online && !events->IsMasterClient()) return;
    for (std::size_t kind = 0; kind < wave.ennemyData.size(); ++kind) {
        const WardenCode code = wave.ennemyData[kind]->wardenCode;
        const int count = wave.numbOfSpawn[kind] * (1 + round);
        for (const int owner : {1, 2}) {
            if (online) {
                events->RE_SendWave(owner, code, count, bonusLife);
            } else {
                FindByType<SpawnMaster>()->QueueWave(count, owner, code, bonusLife);
            }
        }
    }
}
