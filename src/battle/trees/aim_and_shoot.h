#pragma once

#include "platform/physics.h"
#include "platform/rooms.h"
#include "platform/skeleton.h"
#include "profile/cards/item_data.h"

class bulletStat;
class MultiSpawn;

// A tree's weapon: once grown it looks for a warden in range every frame and attacks it. Disabled, the tree is frozen.
class AimAndShoot : public Component {
public:
    const ItemData* towerData = nullptr;
    Ref<GameObject> rootRotation;  // is turned to the target, and takes the aiming bone along
    AudioClip growingSound;
    AudioClip fireSound;      // of the shots that the room orders or the owner calls
    bool playAtStart = true;  // it grows before it watches

    int TowerCurrentLvl = 0;
    int bonusDmg = 0;  // not in the remote-call mode
    bool shootAllowed = true;
    // Online. With `method2`, the room-event mode: the master client's board alone picks targets, and every board
    // plays the shots that it orders. Without, the remote-call mode: the owner's board picks them, and calls every
    // board, its own too, to shoot.
    bool useNetwork = false;
    bool method2 = false;
    Ref<MultiSpawn> multiSpawn;

    void Detect();
    void Shoot();
    // A shot that the master has ordered; its cool-down paces the orders.
    void ShootOnEvent(GameObject& wardenToShoot);
    // A shot that the owner has called, at that point of the tree's ground, which each board paces itself.
    void Rpc_AimAndShoot(Vec2 targetNet_i);
    void ShootStatus(bool shootAllowed_i) { shootAllowed = shootAllowed_i; }
    // The animation that is current is not restarted.
    void AnimationControl(std::string_view animationName, bool loop, float speedScale);

    // Stops or restarts every grown tree of the scene.
    static void SetAllEnabled(bool enabled);

private:
    void Start() override;
    void Update() override;
    const TowerLvlData& Row() const { return towerData->towerLvlData.at(TowerCurrentLvl); }
    bool RoomEvents() const;
    bool RemoteCalls() const;
    void ListenToOwner();
    void Attack(GameObject* target, Vec2 aim, int bonus);
    void Launch(GameObject* target, Vec2 aim, float angle, int bonus);
    void Rest();
    void PlayFireSound() const;
    void AskMasterShoot(GameObject& warden);
    void CallShot(const GameObject& warden);
    const GameObject& Ground() const;
    void BeginWatching();
    Routine WaitGrow(float duration);
    Routine Cooldown();
    static Routine impactSpeed(Ref<GameObject> thisMissile, Vec2 missileStartPos, Vec2 target_i, float missileSpeed);
    Routine SaberTreeAttackRotation(Ref<GameObject> weaponRoot);

    Ref<Skeleton> skeleton_;
    Ref<NetView> theNetView;              // the tree's own, in the remote-call mode
    std::vector<Ref<bulletStat>> weapon;  // a melee tree's blades
    int ownerID = 1;
    Ref<GameObject> ennemyGO;
    bool canDetect = false;
    bool canShoot = true;
    bool endAttack = true;  // no attack animation is running
    float coolDown = 0;
    std::string currentAnimationName;
};
