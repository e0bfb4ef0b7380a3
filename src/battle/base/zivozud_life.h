#pragma once

#include "platform/audio.h"
#include "platform/rooms.h"
#include "platform/skeleton.h"
#include "platform/ui.h"

class MultiSpawn;
class MyGroundPlayer;
class WatchEnnemyBase;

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

    // Online, where each base's owner alone decides its lives and tells the other board through the base's view.
    Ref<MultiSpawn> multiSpawn;
    Ref<MyGroundPlayer> myGroundPlayer;  // of the owner, online
    Ref<GameObject> WIN;                 // the victory screen, whose figures an online victory fills

    Ref<ZivozudLife> opponentZivozud;
    float ennemyCurrentHealth = 0;
    bool ennemyIsDead = false;

    // Loses one life.
    void ReduceHealthBar();
    void SetLives(float lives);
    // Standing again with all its lives, and the controls and the view that its fall took away back, for a level
    // played anew.
    void Restore();
    // The owner's word that the base had `lives` and has lost one; nobody else's counts.
    void RPC_ReduceHealthBar(float ennemyCurrentHealth_i, int senderActor);
    // The master's word that this base has fallen, with the other's lives as the master knew them.
    void RPC_BaseHasFallen(float winnerLives);

protected:
    void Update() override;
    bool EndsTheBattle() const { return !IA && !bot; }
    // The room's events drive it: online, and the computer does not play.
    bool Online() const;
    virtual void GetOpponentLife();
    virtual void myDeathTrack();
    // At the fall: every tree of the battle stops.
    virtual void StopAtFall();
    void ShowDefeatOnce();
    static WatchEnnemyBase& Watch();

    bool stopUpdate = false;  // the result has been dealt with

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void LoseLifeTo(float lives);
    void FeelTheLoss();
    void TellLostLife();
    void Falls();
    ZivozudLife* OtherBase() const;
    void Fall();
    Routine FadeText();
    Routine WaitTime();
    Routine Lose();
    Routine WinOnline();
    // What a victory writes and tells, with or without a story around the battle.
    void WriteVictory();
    Routine WaitCameraMove(Vec2 from);
    // The fallen base's death on screen, and a while to see it.
    Routine WaitDeath(Skeleton& fallen);

    Ref<AudioSource> audioSource;
    Ref<NetView> theNetView;
    bool canPlaySound = true;
    bool defeatShown_ = false;
    // What the fall took away, for `Restore`.
    std::vector<Ref<GameObject>> hiddenAtFall_;
    float cameraSizeBeforeFall_ = 0;
};
