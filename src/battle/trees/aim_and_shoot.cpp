/*
 * Runs a tree's attack cycle: grow, watch the range, attack, rest until the cool-down ends. Detect
 * picks the target and one of three routes: Shoot when no room is involved, CallShot to every
 * board from the owner's, or AskMasterShoot, whose order comes back as ShootOnEvent. All of them
 * end in Attack, which swings the blades or launches a missile. Two flags pace the cycle: canShoot
 * belongs to Cooldown, while endAttack is cleared by Attack and set again by an event of the
 * skeleton's animation.
 */
#include "battle/trees/aim_and_shoot.h"

#include "battle/layers.h"
#include "battle/trees/bullet_stat.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/life_system.h"
#include "frontend/audio/audio_manager.h"
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/events/net_content.h"
#include "platform/log.h"

namespace {

constexpr float kShotVolume = 0.8f;
constexpr float kMeleeBreath = 0.2f;
constexpr auto kShotCall = "Rpc_AimAndShoot";

}  // namespace

bool AimAndShoot::RoomEvents() const {
    return MultiSpawn::RoomEvents(useNetwork, method2, multiSpawn);
}

bool AimAndShoot::RemoteCalls() const {
    return MultiSpawn::RemoteCalls(useNetwork, method2, multiSpawn);
}

void AimAndShoot::Start() {
    // The owner must be known before the blades are tagged, because the tag is what tells whose
    // weapons they are.
    ownerID = gameObject().GetInParent<SelectPlace>()->ownerId;
    coolDown = Row().coolDown;
    weapon = gameObject().GetAllInChildren<bulletStat>();
    for (bulletStat* blade : weapon) blade->gameObject().SetTag(Tag::OfWeapons(ownerID));

    skeleton_ = gameObject().GetInChildren<Skeleton>();
    // The flag latches: other animation events leave it as it is, and only the next Attack clears
    // it.
    skeleton_->onEvent.Subscribe(this,
                                 [this](const std::string& event) { endAttack = endAttack || event == "endAttack"; });
    skeleton_->Play(0, "Grow", false);
    if (RemoteCalls()) ListenToOwner();
    playAtStart ? StartRoutine(WaitGrow(skeleton_->Duration("Grow"))) : BeginWatching();
}

Routine AimAndShoot::WaitGrow(float duration) {
    AudioManager::audioManager->PlayThisAudioClip(growingSound, 1);
    co_await Seconds(duration);
    BeginWatching();
}

void AimAndShoot::BeginWatching() {
    rootRotation->Get<BoneLink>()->mode = BoneLink::Mode::boneFollowsObject;
    canDetect = true;
}

void AimAndShoot::Update() {
    if (canDetect) Detect();
}

void AimAndShoot::Detect() {
    const LayerMask wardens = LayerMask::Of(Layer::OfWardens(OpponentOf(ownerID)));
    const Collider* found = Physics::OverlapCircle(gameObject().Position(), Row().range, wardens);
    ennemyGO = found ? &found->gameObject() : nullptr;
    if (!ennemyGO) {
        // A melee tree finishes its swing before it idles, whereas a ranged one drops to idle as
        // soon as the range is empty.
        if (endAttack || !towerData->melee) AnimationControl("Idle", true, 1);
    } else if (towerData->canAttackAir || !ennemyGO->Get<CreepStats>()->ennemyData->flyingUnit) {
        // The order matters: remote calls are settled first, then play without room events, and
        // what remains is the room-event mode. There a board that is not the master's picks no
        // shots and only returns to idle after an attack.
        if (RemoteCalls() && theNetView) return CallShot(*ennemyGO);
        if (!RoomEvents()) return Shoot();
        if (multiSpawn->IsMasterClient()) return AskMasterShoot(*ennemyGO);
        if (endAttack) AnimationControl("Idle", true, 1);
    }
}

// The tree's ground is the same on both boards, and so is a point of it.
const GameObject& AimAndShoot::Ground() const {
    return *gameObject().GetInParent<SelectPlace>()->myGroundGo;
}

// Only when it can shoot, so that the owner's cool-down paces the calls; every board rests on its own.
void AimAndShoot::CallShot(const GameObject& warden) {
    if (!canShoot) return Rest();
    if (theNetView->OwnerActor() != multiSpawn->link->LocalActor()) return;
    // The point is sent relative to the ground, as the boards may lie elsewhere in the world. With
    // plain offsets, a warden at (12, 3) over a ground at (10, 0) is sent as (2, 3), and a ground
    // at (-10, 0) turns that into (-8, 3).
    const Vec2 at = Ground().ToWorld().Inverse() * warden.Position();
    multiSpawn->link->Rpc(*theNetView, kShotCall, Rooms::Receivers::all, false, {Vec3{at.x, at.y, 0}});
}

void AimAndShoot::ListenToOwner() {
    theNetView = Get<NetView>();
    multiSpawn->link->OnRpc(
        *theNetView, kShotCall, this, [this](const NetValues& arguments, const Rooms::Player& sender) {
            const auto point = ReadContent<Vec3>(arguments);
            // A call counts only if it carries a point and comes from the player who owns this
            // tree's view.
            if (!point || sender.actorNumber != theNetView->OwnerActor())
                return Log::Warning("AimAndShoot: a shot from player ", sender.actorNumber, " is ignored");
            // A tree that is frozen on this board lets the call pass without a shot.
            if (Enabled()) Rpc_AimAndShoot({std::get<0>(*point).x, std::get<0>(*point).y});
        });
}

// The missile flies to the called point, or homes on the warden that this board's tree sees.
void AimAndShoot::Rpc_AimAndShoot(Vec2 targetNet_i) {
    // A call that arrives during this board's cool-down is dropped, not queued.
    if (!canShoot) return Rest();
    PlayFireSound();
    StartRoutine(Cooldown());
    Attack(ennemyGO.Get(), Ground().ToWorld() * targetNet_i, 0);
}

// The master plays its own order only when it comes back through the room, as the other board does.
void AimAndShoot::AskMasterShoot(GameObject& warden) {
    const LifeSystem* life = warden.GetInChildren<LifeSystem>();
    if (!canShoot || !life || life->ennemyIsDead) return Rest();
    // The cool-down starts with the request, so the master does not ask again each frame while the
    // order is on its way.
    StartRoutine(Cooldown());
    multiSpawn->RE_Shoot(gameObject().GetInParent<SelectPlace>()->treeId, life->spawnPrefabStruc->wardenUniqueID);
}

// Also while the tree still grows: the master's board has it shoot already.
void AimAndShoot::ShootOnEvent(GameObject& wardenToShoot) {
    if (!skeleton_) return;  // not started yet
    PlayFireSound();
    // canShoot is not consulted here, since the master has already paced the order.
    Attack(&wardenToShoot, wardenToShoot.Position(), bonusDmg);
}

void AimAndShoot::PlayFireSound() const {
    if (fireSound) AudioManager::audioManager->PlayThisAudioClip(fireSound, 1);
}

void AimAndShoot::Shoot() {
    // This switch holds back only this route; called and ordered shots do not look at it.
    if (!shootAllowed) return;
    if (!canShoot) return Rest();
    if (towerData->missileSound) AudioManager::audioManager->PlayThisAudioClip(towerData->missileSound, kShotVolume);
    StartRoutine(Cooldown());
    Attack(ennemyGO.Get(), ennemyGO->Position(), bonusDmg);
}

void AimAndShoot::Attack(GameObject* target, Vec2 aim, int bonus) {
    endAttack = false;
    AnimationControl("Attacking", false, 1);
    if (towerData->melee) {
        // The level is an index, so level 2 arms blades 0, 1 and 2. A tree with fewer blades than
        // that makes at() throw.
        for (int blade = 0; blade <= TowerCurrentLvl; ++blade)
            weapon.at(blade)->UpdateTowerData(TowerCurrentLvl, bonus);
        StartRoutine(SaberTreeAttackRotation(weapon.front()->gameObject().Parent()));
        return;
    }
    // The art points up when unrotated: a target straight above is at 90 degrees and gives 0, one
    // to the right gives -90.
    const float angle = (aim - gameObject().Position()).Angle() - 90;
    rootRotation->SetRotation(angle);
    Launch(target, aim, angle, bonus);
}

void AimAndShoot::Launch(GameObject* target, Vec2 aim, float angle, int bonus) {
    GameObject& missile = Instantiate(Row().missile, gameObject().Position(), angle);
    missile.SetTag(Tag::OfWeapons(ownerID));
    bulletStat& carrier = *missile.Get<bulletStat>();
    carrier.towerData = towerData;
    carrier.target = target;
    carrier.UpdateTowerData(TowerCurrentLvl, bonus);
    // A missile that does not follow its target flies to the point fixed at launch, even if the
    // warden walks on. For the other kind no flight is started here.
    if (!towerData->weaponFollowUnit) StartRoutine(impactSpeed(missile, missile.Position(), aim, Row().missileSpeed));
}

// Between two attacks the blades hurt nobody.
void AimAndShoot::Rest() {
    // Until the attack animation reports its end, the blades keep their damage; the next Attack
    // gives it back to them through UpdateTowerData.
    if (!endAttack) return;
    AnimationControl("Idle", true, 1);
    for (bulletStat* blade : weapon) blade->minDamage = blade->maxDamage = 0;
}

Routine AimAndShoot::Cooldown() {
    canShoot = false;
    // A ranged tree rereads its row each time and so follows a change of level. A melee cool-down
    // can only grow: at 0.5, with the attack track at 0.7, it becomes 0.9 and stays so for later
    // swings.
    if (!towerData->melee) {
        coolDown = Row().coolDown;
    } else if (coolDown < skeleton_->TrackTime(0) && currentAnimationName == "Attacking") {
        coolDown = skeleton_->TrackTime(0) + kMeleeBreath;
    }
    co_await Seconds(coolDown);
    canShoot = true;
}

Routine AimAndShoot::impactSpeed(Ref<GameObject> thisMissile, Vec2 missileStartPos, Vec2 target_i, float missileSpeed) {
    // The flight lasts distance over speed, so 6 units at speed 3 take 2 seconds. The missile may
    // be destroyed on the way, hence the test before each step.
    for (Span flight(Distance(missileStartPos, target_i) / missileSpeed); thisMissile && flight.Advance();) {
        thisMissile->SetPosition(Lerp(missileStartPos, target_i, flight.Fraction()));
        co_await NextFrame();
    }
}

Routine AimAndShoot::SaberTreeAttackRotation(Ref<GameObject> weaponRoot) {
    for (Span spin(skeleton_->Duration("Attacking")); spin.Advance();) {
        // The turn stops just short of a full circle, with -179.5 at half way, and the last step
        // sets exactly 0 so that no angle is left over.
        weaponRoot->SetLocalRotation(spin.Fraction() < 1 ? spin.Fraction() * -359 : 0);
        co_await NextFrame();
    }
}

void AimAndShoot::AnimationControl(std::string_view animationName, bool loop, float speedScale) {
    // Two attacks in a row need another animation between them, or the second would not play; Rest
    // and Detect supply "Idle".
    if (animationName == currentAnimationName) return;
    currentAnimationName = animationName;
    skeleton_->Play(0, animationName, loop);
    skeleton_->timeScale = speedScale;
}

void AimAndShoot::SetAllEnabled(bool enabled) {
    // Stopping applies to each tree found, but restarting leaves out those that are not locked.
    for (AimAndShoot* tree : FindAllByType<AimAndShoot>())
        tree->SetEnabled(enabled && tree->Get<SelectPlace>()->locked);
}
