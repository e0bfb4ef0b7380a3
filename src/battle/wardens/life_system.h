#pragma once

#include <optional>

#include "platform/audio.h"
#include "platform/scene.h"

class bulletStat;
class CreepCounter;
class CreepStats;
class MultiSpawn;
class SystemInfoTxt;

// The record of one released warden.
struct SpawnPrefabStruc {
    int ownerId = 0;
    int wardenUniqueID = 0;
    Ref<GameObject> warden;
    Vec2 instantPos;
    bool dead = false;
};

// A warden's health. It takes hits from the other side's weapons, dies once, and pays its killer's side.
class LifeSystem : public Component {
public:
    Ref<GameObject> objectToDestroy;  // the warden's root
    Ref<GameObject> healthBar;        // its width is scaled
    Ref<SystemInfoTxt> systemInfoTxt;
    Template dieAnim;
    AudioClip dieSound;

    // Set by whoever releases it.
    int ownerId = 0;
    int bonusLife = 0;
    std::shared_ptr<SpawnPrefabStruc> spawnPrefabStruc;
    Ref<CreepCounter> creepCounter;  // that counts it, if one does
    Ref<MultiSpawn> multiSpawn;      // online, where the master client decides its health and its death
    bool pooled = false;             // its death only puts it away, for the test mode's pool to bring back

    float ennemyHealth = 0;  // at most
    float ennemyCurrentHealth = 0;
    bool ennemyIsDead = false;

    // Takes off `damage` as it is, whatever the armour, on this board and in what the master orders from it.
    void ReduceHealthBar(float damage);
    // Takes it off the field without a death: no effect and no bounty.
    void Remove();
    // Back at full health where it was released, as the pool brings it.
    void Revive();

    // Online: the health that the master has decided, and the end that it or the base's owner has.
    void OnNetEvent_SetMyLife(float health);
    void OnNetEvent_killIt();

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    // How much of that weapon's damage this warden takes.
    float SetHitCoeff(const bulletStat& weapon);
    void ShowHealth();
    void Die();

    Ref<CreepStats> creepStats;
    std::string ennemyTag;  // of the weapons that hurt it; empty until it has started
    float attackCoeff = 0;
    // What the master has ordered so far, which the next hit it sees starts from though the order is still on its way.
    float decidedHealth_ = 0;
    std::optional<float> orderedBeforeStart_;
};
