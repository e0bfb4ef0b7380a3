#pragma once

#include <deque>

#include "battle/wardens/life_system.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "profile/cards/ennemy_data.h"

class MultiSpawn;

// A warden button: dragged upward it chooses up to ten wardens, and released it sends as many as the wallet pays for.
class Spawn : public Component, public PointerListener {
public:
    const EnnemyData* ennemyData = nullptr;
    float refillCoolDown = 1;  // seconds before it can send again
    Ref<Image> cdImage;
    Ref<GameObject> panelZoomCreep;  // below the button; shown while it is held still
    Template skeletonGraphic;        // rises from the button after a send
    AudioClip UIclic;

    // Online, in both modes: a batch goes to the room's master client, and is queued when it comes back numbered.
    // `method2` (the room-event mode) only lets the test mode send online.
    bool useNetwork = false;
    bool method2 = false;
    Ref<MultiSpawn> multiSpawn;
    int wardenCount = 0;  // own wardens of this kind sent online: the counts in their ids

    // A test mode of online battles: once the online set-up has run, the button sends one warden about every tenth of
    // a second by itself, while the own wardens on the field stay below the cap, the wallet pays and the budget lasts.
    bool tovinMode = false;
    bool stopTovinMode = false;  // the cycle goes on and sends nothing
    float durationBeforeSpawn = 0;
    float durationBeforeStopSpawn = 0;  // 0: the cycle never ends
    int maxSpawnNumb = 0;
    int startWarden = 0;  // the budget of sends
    AudioClip tooManySound;
    int currentAvailableWarden = 0;
    // Its pool, online: past its first `maxPoolSize` wardens it brings its dead back instead, on both boards.
    bool usePoolMethod = false;
    int maxPoolSize = 0;
    // The wardens of this kind released on this board, both sides', while the pool is used.
    std::vector<std::shared_ptr<SpawnPrefabStruc>> spawnPrefabList;

    // For the tutorial.
    bool spawnClick = false;
    bool spawnSent = false;

    void OnPointerDown(const PointerEvent&) override;
    // The online set-up's word that the button now belongs to the network ground.
    void StartInitNetwork();
    // One attempt of the test mode.
    void SpawnEnnemy();
    // Queues a numbered batch of an online battle on this board, counted from `base`. The local player's own is paid
    // warden by warden, and queued whole even when the wallet runs short, since the other board queues it too.
    void AddToWardenQueue(int numbToSpawn_i, int playerID_i, WardenCode wardenCode_i, int base, int bonusLife_i);
    // The room's word that a dead warden of the pool comes back: the one that it names, if it is that owner's.
    LifeSystem* SpawnPoolSynchronized(int ownerID_i, int wardenUniqueID_i);

private:
    void Start() override;
    void Update() override;
    void FillLabels();
    void Choose();
    void Send();
    void SendThroughRoom(int number);
    void StartCoolDown();
    void CoolDown();
    Routine RiseFigure();
    Routine spawnTovinStyle();
    Routine WaitAndStop();
    Routine WaitBeforePlaySound(float soundDuration_i);
    void ReuseFromPool();
    Routine SpawnFromPool();

    Ref<AudioSource> audioSource;
    int bonusLife = 0;
    bool buttonPressed = false;
    Vec2 touchPos;
    float clickDuration = 0;
    int numbToSpawn = 0;
    bool initCoolDown = true;  // the cool-down runs
    float currentCooldown = 0;
    bool canPlaySound = true;
    bool tovinRunning_ = false;
    bool tovinEnds_ = false;
    std::deque<int> poolQueue_;  // the ids of own dead wardens that are to come back, one every release spacing
    bool poolReleasing_ = false;
};
