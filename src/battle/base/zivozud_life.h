#pragma once

#include "platform/audio.h"
#include "platform/skeleton.h"
#include "platform/ui.h"

// A side's base. Each warden that reaches it costs one life; when a base has none left the local player's ends the
// battle, and has its result shown and written once.
class ZivozudLife : public Component {
public:
    int ownerID = 1;
    float Health = 15;  // lives at the start
    // Either marks the other side's base, which leaves the ending to the local player's.
    bool IA = false;
    bool bot = false;
    Ref<Skeleton> objectToDestroy;  // its body
    Ref<GameObject> canvasHealthBar;
    Ref<Image> healthBar;
    Ref<Label> livesText;
    Ref<Label> Tmp_PlayerName;
    Ref<Image> hurt;  // flashes over the screen
    float offsetCam = 0;
    AudioClip weAreUnderAttackVoice;
    AudioClip deathClip;
    AudioClip musicLoose;

    Ref<ZivozudLife> opponentZivozud;
    float ennemyCurrentHealth = 0;
    bool ennemyIsDead = false;

    // Loses one life.
    void ReduceHealthBar();
    void SetLives(float lives);

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    bool EndsTheBattle() const { return !IA && !bot; }
    void FeelTheLoss();
    void Fall();
    void GetOpponentLife();
    void myDeathTrack();
    void ShowDefeatOnce();
    Routine FadeText();
    Routine WaitTime();
    Routine Lose();
    Routine WaitCameraMove(Vec2 from);

    Ref<AudioSource> audioSource;
    bool canPlaySound = true;
    bool stopUpdate = false;  // the result has been dealt with
    bool defeatShown_ = false;
};
