#include "battle/trees/aim_and_shoot.h"

#include "battle/layers.h"
#include "battle/trees/bullet_stat.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/life_system.h"
#include "frontend/audio/audio_manager.h"
#include "multiplayer/events/multi_spawn.h"

namespace {

constexpr float kShotVolume = 0.8f;
constexpr float kMeleeBreath = 0.2f;

}  // namespace

void AimAndShoot::Start() {
    ownerID = gameObject().GetInParent<SelectPlace>()->ownerId;
    coolDown = Row().coolDown;
    weapon = gameObject().GetAllInChildren<bulletStat>();
    for (bulletStat* blade : weapon) blade->gameObject().SetTag(Tag::OfWeapons(ownerID));

    skeleton_ = gameObject().GetInChildren<Skeleton>();
    skeleton_->onEvent.Subscribe(this,
                                 [this](const std::string& event) { endAttack = endAttack || event == "endAttack"; });
    skeleton_->Play(0, "Grow", false);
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
        if (endAttack || !towerData->melee) AnimationControl("Idle", true, 1);
    } else if (towerData->canAttackAir || !ennemyGO->Get<CreepStats>()->ennemyData->flyingUnit) {
        if (!MultiSpawn::Drives(multiSpawn)) return Shoot();
        if (multiSpawn->IsMasterClient()) return AskMasterShoot(*ennemyGO);
        if (endAttack) AnimationControl("Idle", true, 1);
    }
}

// The master plays its own order only when it comes back through the room, as the other board does.
void AimAndShoot::AskMasterShoot(GameObject& warden) {
    const LifeSystem* life = warden.GetInChildren<LifeSystem>();
    if (!canShoot || !life || life->ennemyIsDead) return Rest();
    StartRoutine(Cooldown());
    multiSpawn->RE_Shoot(gameObject().GetInParent<SelectPlace>()->treeId, life->spawnPrefabStruc->wardenUniqueID);
}

void AimAndShoot::ShootOnEvent(GameObject& wardenToShoot) {
    if (!canDetect) return;
    if (towerData->missileSound) AudioManager::audioManager->PlayThisAudioClip(towerData->missileSound, kShotVolume);
    Attack(wardenToShoot);
}

void AimAndShoot::Shoot() {
    if (!shootAllowed) return;
    if (!canShoot) return Rest();
    if (towerData->missileSound) AudioManager::audioManager->PlayThisAudioClip(towerData->missileSound, kShotVolume);
    StartRoutine(Cooldown());
    Attack(*ennemyGO);
}

void AimAndShoot::Attack(GameObject& warden) {
    endAttack = false;
    AnimationControl("Attacking", false, 1);
    if (towerData->melee) {
        for (int blade = 0; blade <= TowerCurrentLvl; ++blade)
            weapon.at(blade)->UpdateTowerData(TowerCurrentLvl, bonusDmg);
        StartRoutine(SaberTreeAttackRotation(weapon.front()->gameObject().Parent()));
        return;
    }
    const float angle = (warden.Position() - gameObject().Position()).Angle() - 90;
    rootRotation->SetRotation(angle);
    Launch(warden, angle);
}

void AimAndShoot::Launch(GameObject& warden, float angle) {
    GameObject& missile = Instantiate(Row().missile, gameObject().Position(), angle);
    missile.SetTag(Tag::OfWeapons(ownerID));
    bulletStat& carrier = *missile.Get<bulletStat>();
    carrier.towerData = towerData;
    carrier.target = warden;
    carrier.UpdateTowerData(TowerCurrentLvl, bonusDmg);
    if (!towerData->weaponFollowUnit)
        StartRoutine(impactSpeed(missile, missile.Position(), warden.Position(), Row().missileSpeed));
}

// Between two attacks the blades hurt nobody.
void AimAndShoot::Rest() {
    if (!endAttack) return;
    AnimationControl("Idle", true, 1);
    for (bulletStat* blade : weapon) blade->minDamage = blade->maxDamage = 0;
}

Routine AimAndShoot::Cooldown() {
    canShoot = false;
    if (!towerData->melee) {
        coolDown = Row().coolDown;
    } else if (coolDown < skeleton_->TrackTime(0) && currentAnimationName == "Attacking") {
        coolDown = skeleton_->TrackTime(0) + kMeleeBreath;
    }
    co_await Seconds(coolDown);
    canShoot = true;
}

Routine AimAndShoot::impactSpeed(Ref<GameObject> thisMissile, Vec2 missileStartPos, Vec2 target_i, float missileSpeed) {
    for (Span flight(Distance(missileStartPos, target_i) / missileSpeed); thisMissile && flight.Advance();) {
        thisMissile->SetPosition(Lerp(missileStartPos, target_i, flight.Fraction()));
        co_await NextFrame();
    }
}

Routine AimAndShoot::SaberTreeAttackRotation(Ref<GameObject> weaponRoot) {
    for (Span spin(skeleton_->Duration("Attacking")); spin.Advance();) {
        weaponRoot->SetLocalRotation(spin.Fraction() < 1 ? spin.Fraction() * -359 : 0);
        co_await NextFrame();
    }
}

void AimAndShoot::AnimationControl(std::string_view animationName, bool loop, float speedScale) {
    if (animationName == currentAnimationName) return;
    currentAnimationName = animationName;
    skeleton_->Play(0, animationName, loop);
    skeleton_->timeScale = speedScale;
}

void AimAndShoot::SetAllEnabled(bool enabled) {
    for (AimAndShoot* tree : FindAllByType<AimAndShoot>())
        tree->SetEnabled(enabled && tree->Get<SelectPlace>()->locked);
}
