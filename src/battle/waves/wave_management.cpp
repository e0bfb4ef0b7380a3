/*
 * Each frame this tests for the level's end, runs the countdown and lets at most one waiting
 * warden out. Spawn turns a wave into queue entries and raises `waveNumb`, which is both the
 * number of waves started and the index of the next one. Once all waves have started and the queue
 * is empty, `lastWaveSpawned` is set, and the end then waits until no warden is left under
 * `spawnFile`.
 */
#include "battle/waves/wave_management.h"

#include "battle/base/zivozud_life.h"
#include "battle/layers.h"
#include "battle/player_info.h"
#include "frontend/audio/master_source.h"
#include "frontend/audio/play_music.h"
#include "frontend/text/system_info_txt.h"
#include "frontend/text/text_localiser_ui.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "platform/log.h"
#include "progression/results/victory.h"
#include "progression/story/story_unlocker.h"

namespace {

constexpr int kSecondsInAMinute = 60;

}  // namespace

void WaveManagement::Start() {
    maxNumbWave = static_cast<int>(ennemyWaveManagers.size());
    playerInfo = PlayerInfo::playerInfo.Get();
    OpponentSpawnFile = playerInfo->myOpponentSpawnFile;
    audioSource = AddAudioSource(gameObject());
    audioSource->clip = hintSound;
}

void WaveManagement::Update() {
    CheckTheEnd();
    CountDown();
    Release();
}

// A base that is not set counts as standing.
bool WaveManagement::PlayerHasFallen() const {
    return playerInfo->myZivozudLife && playerInfo->myZivozudLife->ennemyIsDead;
}

// `stopUpdate` makes this true only once, so the end is handled a single time.
bool WaveManagement::Cleared() const {
    return lastWaveSpawned && !spawnFile->GetInChildren<LifeSystem>() && !stopUpdate;
}

void WaveManagement::CheckTheEnd() {
    // Raising the count to the maximum keeps further waves from starting; wardens already queued
    // still leave.
    if (aiZivozudLife && aiZivozudLife->ennemyIsDead) waveNumb = maxNumbWave;
    // Wardens that reach a fallen base still leave the field, but they do not make it a survival.
    if (winSurvive && PlayerHasFallen()) {
        waveNumb = maxNumbWave;
        // Setting this before the test below blocks EndTheLevel for good, so a fallen base cannot
        // turn into a victory.
        stopUpdate = true;
    }
    if (!Cleared()) return;
    stopUpdate = true;
    if (winSurvive) return EndTheLevel();
    waveEnded = true;
    TutorialManager::ReportStep(Text(eventVal, waveNumb), "end");
}

void WaveManagement::EndTheLevel() {
    playerInfo->battleEnded = true;
    // Only now: the base could still fall to the wardens on the field.
    if (StoryUnlocker* story = FindByType<StoryUnlocker>()) story->UnlockLvl();
    if (panelEnd) panelEnd->gameObject().SetActive(true);
    FindByType<Victory>()->ShowVictory(true);
    if (PlayMusic* music = FindByType<PlayMusic>()) music->FadeMusic();
    TutorialManager::ReportStep(Text(eventVal, waveNumb), "end");
    Log::Info("You survived");
}

void WaveManagement::InitChrono() {
    // After the last wave `waveNumb` equals the size, so the bound is tested before the entry is
    // read. With a cooldown of 30, a wave whose `after` is 12 waits 12 seconds and one with 0
    // waits 30.
    const bool own = waveNumb < static_cast<int>(ennemyWaveManagers.size()) && ennemyWaveManagers[waveNumb].after > 0;
    timeLeft = static_cast<float>(own ? ennemyWaveManagers[waveNumb].after : waveCooldown);
}

void WaveManagement::CountDown() {
    if (runChrono) timeLeft -= Time::DeltaTime();
    // This test does not depend on `runChrono`, so ForceNextWave works even while the countdown is
    // paused.
    if (timeLeft <= 0 && waveNumb < maxNumbWave) {
        if (canSpawn) Spawn();
        // Spawn has already moved `waveNumb` on, so this reads the wait of the following wave.
        // When `canSpawn` is off, the same wave's wait starts over.
        InitChrono();
        return;
    }
    if (!tmpWaveCD) return;
    if (timeLeft < 0 || waveNumb >= maxNumbWave) {
        tmpWaveCD->text.clear();
        return;
    }
    // The text changes once a second, not every frame.
    const std::pair shown{waveNumb, static_cast<int>(std::fmod(timeLeft, kSecondsInAMinute))};
    // The exchange stores the new pair and compares the old one. The test for empty text makes the
    // label come back after it was cleared, even if the pair is unchanged.
    if (std::exchange(shownCountdown_, shown) == shown && !tmpWaveCD->text.empty()) return;
    tmpWaveCD->text = Text('(', waveNumb, '/', maxNumbWave, ')', TextLocaliserUI::TranslateDynamically("waveIn_id"),
                           ": ", shown.second);
}

void WaveManagement::Spawn() {
    if (waveNumb >= maxNumbWave) return;
    EnnemyWaveManager& wave = ennemyWaveManagers[waveNumb];
    const int number = waveNumb + 1;
    mainTxt->UpdateText(number == maxNumbWave ? TextLocaliserUI::TranslateDynamically("finalWave_id")
                                              : TextLocaliserUI::TranslateDynamically("waveNumber_id") + Text(number));
    audioSource->PlayOneShot(hintSound);
    wave.sent = true;
    TutorialManager::ReportStep(Text(eventVal, number), "start");
    // A wave's end is reported when the next one starts; the last wave has no successor, so its
    // end is reported when the field is cleared.
    if (number > 1) TutorialManager::ReportStep(Text(eventVal, number - 1), "end");

    const int owner = OpponentOf(playerInfo->ownerId);
    // Counts of 2 and 1 queue two of the first kind, then one of the second. `ennemyData` must be
    // at least as long as `numbOfSpawn`.
    for (std::size_t kind = 0; kind < wave.numbOfSpawn.size(); ++kind) {
        const EnnemyData* card = wave.ennemyData[kind];
        for (int count = 0; count < wave.numbOfSpawn[kind]; ++count) {
            // The counts carry over between waves: after three of a kind in one wave, the next
            // wave's first is number 4.
            const int id =
                JoinedId(owner, static_cast<int>(card->wardenCode), ++sentOfKind_[{owner, card->wardenCode}]);
            wardenQueue.waiting.push_back({owner, card, id});
        }
    }
    waveNumb = number;
}

void WaveManagement::Release() {
    if (wardenQueue.waiting.empty()) {
        lastWaveSpawned = lastWaveSpawned || waveNumb == maxNumbWave;
        return;
    }
    // Pausing the countdown also holds back the wardens that are already queued.
    if (!runChrono) return;
    const auto warden = wardenQueue.Next(Time::DeltaTime());
    if (!warden) return;
    const Vec2 shift{randX, 0};
    ReleaseWarden(*warden, startZone->Position() + shift, *spawnFile);
    if (doubleWave) ReleaseTwin(*warden);
}

void WaveManagement::ReleaseTwin(const WardenPrep& warden) {
    const int owner = playerInfo->ownerId;
    // The twin belongs to the local player, so it takes its number from that owner's own count.
    const WardenPrep twin{
        owner, warden.card,
        JoinedId(owner, static_cast<int>(warden.card->wardenCode), ++sentOfKind_[{owner, warden.card->wardenCode}])};
    ReleaseWarden(twin, startZone2->Position() + Vec2{randX, 0}, *OpponentSpawnFile);
}
