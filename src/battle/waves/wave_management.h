#pragma once

#include <map>

#include "battle/wardens/send_queue.h"
#include "battle/waves/ennemy_wave_manager.h"
#include "platform/audio.h"
#include "platform/ui.h"

class PlayerInfo;
class SystemInfoTxt;
class ZivozudLife;

// The waves of a solo level: counts down to each, announces it and lets its wardens out of the start zone toward the
// player's base. A survival level is won once the last wave is cleared while the player's base still stands.
class WaveManagement : public Component {
public:
    Ref<ZivozudLife> aiZivozudLife;  // its fall ends the waves
    int waveCooldown = 30;           // seconds before a wave that names none of its own
    Ref<GameObject> startZone;
    Ref<SystemInfoTxt> mainTxt;  // for the announcements
    AudioClip hintSound;
    Ref<Label> tmpWaveCD;     // the countdown
    bool doubleWave = false;  // each warden has a twin on the other ground, bound for the opponent's base
    Ref<GameObject> startZone2;
    std::vector<EnnemyWaveManager> ennemyWaveManagers;
    bool winSurvive = false;
    Ref<GameObject> spawnFile;  // holds the released wardens
    Ref<Image> panelEnd;        // shown on survival
    std::string eventVal;       // the analytics steps are named after it and the wave
    float randX = 0;
    bool canSpawn = false;  // a countdown that runs out starts a wave only while this is set

    int waveNumb = 0;  // waves started
    bool runChrono = false;

    // Starts the next wave now.
    void Spawn();
    // The countdown to the next wave, from its full length.
    void InitChrono();
    void ForceNextWave() { timeLeft = 0; }
    void ChronoStatus(bool chronoStatus_i) { runChrono = chronoStatus_i; }
    bool WaveEnded() const { return waveEnded; }
    // Forgets the wardens of the wave that have not left yet.
    void DropQueued() { wardenQueue.waiting.clear(); }

private:
    void Start() override;
    void Update() override;
    void CheckTheEnd();
    void EndTheLevel();
    void CountDown();
    void Release();
    void ReleaseTwin(const WardenPrep& warden);
    bool Cleared() const;
    bool PlayerHasFallen() const;

    int maxNumbWave = 0;
    float timeLeft = 0;
    SendQueue wardenQueue{0};
    bool lastWaveSpawned = false;
    bool stopUpdate = false;  // the level's end has been dealt with
    bool waveEnded = false;
    Ref<AudioSource> audioSource;
    Ref<PlayerInfo> playerInfo;
    Ref<GameObject> OpponentSpawnFile;
    std::map<std::pair<int, WardenCode>, int> sentOfKind_;  // by owner and code, to number the wardens
    std::pair<int, int> shownCountdown_{-1, -1};            // waves started, and seconds
};
