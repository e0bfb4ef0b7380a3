/*
 * Turns weapon contacts into lost health and lost health into one death. Offline, a hit goes
 * straight through ReduceHealthBar to ShowHealth and Die. Online, the master works out the new
 * health and sends it, and the bar moves when OnNetEvent_SetMyLife brings it back; the removal
 * likewise waits for OnNetEvent_killIt. `ennemyIsDead` stops further hits, while the shared
 * record's `dead` flag keeps Remove from counting the same warden twice.
 */
#include "battle/wardens/life_system.h"

#include "battle/layers.h"
#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/time_elapsed.h"
#include "battle/trees/anim_auto_kill.h"
#include "battle/trees/bullet_stat.h"
#include "battle/wardens/creep_counter.h"
#include "battle/wardens/creep_stats.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/text/system_info_txt.h"
#include "multiplayer/events/multi_spawn.h"
#include "opponent/bot_chat_noir.h"
#include "opponent/bot_sparthen.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr float kLateLifeFactor = 3;
constexpr Color kOwnBar = Color::Bytes(0, 208, 255);
constexpr int kFlinchTrack = 1;
constexpr float kHalf = 0.5f;

}  // namespace

void LifeSystem::Start() {
    creepStats = objectToDestroy->Get<CreepStats>();
    const bool late = FindByType<TimeElapsed>()->currentGameStage != TimeElapsed::GameStage::stage0;
    // With a card life of 100 and a bonus of 20, a warden starts at 120, or at 360 after the first
    // stage.
    decidedHealth_ = ennemyCurrentHealth = ennemyHealth =
        (creepStats->ennemyData->creepLife + bonusLife) * (late ? kLateLifeFactor : 1);
    if (ownerId == PlayerInfo::playerInfo->ownerId)
        healthBar->FindBelow("lifeColorAndInitSize")->Get<Drawable>()->color = kOwnBar;
    ennemyTag = Tag::OfWeapons(OpponentOf(ownerId));
    // Runs last because the order needs the full health set above, both to be accepted and to
    // scale the bar.
    if (orderedBeforeStart_) OnNetEvent_SetMyLife(*orderedBeforeStart_);
}

void LifeSystem::OnTriggerEnter(Collider& other) {
    if (ennemyIsDead || ennemyTag.empty() || other.gameObject().Tag() != ennemyTag) return;
    const bulletStat& weapon = *other.Get<bulletStat>();
    const ItemData& tree = *weapon.towerData;
    // A blade cannot reach a flyer, and a weapon without damage leaves no effect either.
    if (weapon.maxDamage <= 0 || (tree.melee && creepStats->ennemyData->flyingUnit)) return;

    Instantiate(tree.towerLvlData[0].missileImpact, gameObject().Position()).Add<BulletImpactAnim>().impactSound =
        tree.missileImpactSound;
    objectToDestroy->GetInChildren<Skeleton>()->Play(kFlinchTrack, "Hit", false);
    if (!MultiSpawn::Drives(multiSpawn))
        return ReduceHealthBar(Random::Real(weapon.minDamage, weapon.maxDamage) * SetHitCoeff(weapon));

    // Every board sees the hit; the master's alone counts, and with the mean damage, which needs no draw.
    if (multiSpawn->IsMasterClient()) {
        // Damage from 10 to 20 with a coefficient of 0.5 takes off 7.5. The subtraction is made
        // here, not on arrival, so two quick hits add up.
        decidedHealth_ -= (weapon.minDamage + weapon.maxDamage) * kHalf * SetHitCoeff(weapon);
        multiSpawn->RE_MasterSetLife(spawnPrefabStruc->wardenUniqueID, decidedHealth_);
    }
    if (tree.weaponFollowUnit) Destroy(other.gameObject());
}

void LifeSystem::OnNetEvent_SetMyLife(float health) {
    // The full health is zero until Start, so an early order is kept for it; a later one replaces
    // it.
    if (ennemyHealth <= 0) {
        orderedBeforeStart_ = health;
        return;
    }
    if (ennemyIsDead) return;
    Log::Debug("LifeSystem THE MASTER ORDER US TO SET THE NEW LIFE for ", spawnPrefabStruc->wardenUniqueID);
    ennemyCurrentHealth = health;
    // An order may arrive after newer hits were counted: if the master has already gone from 60 to
    // 50, the arriving 60 must not raise it again.
    decidedHealth_ = std::min(decidedHealth_, health);
    ShowHealth();
}

void LifeSystem::OnNetEvent_killIt() {
    Log::Debug("LifeSystem You heard the master? Kill me!");
    Remove();
}

float LifeSystem::SetHitCoeff(const bulletStat& weapon) {
    for (const ArrayAttackCoeff& row : creepStats->ennemyData->arrayAttackCoeff) {
        if (NameOf(row.AttackType) == weapon.attackType) attackCoeff = row.coeffOnAttack;
    }
    return attackCoeff;
}

void LifeSystem::ReduceHealthBar(float damage) {
    if (ennemyIsDead) return;
    ennemyCurrentHealth -= damage;
    // A burn on the master's board stays in what its next hit orders.
    decidedHealth_ -= damage;
    ShowHealth();
}

void LifeSystem::ShowHealth() {
    healthBar->SetLocalScale({Clamp01(ennemyCurrentHealth / ennemyHealth), 1});
    if (ennemyCurrentHealth <= 0) Die();
}

void LifeSystem::Die() {
    Instantiate(dieAnim, gameObject().Position(), objectToDestroy->Rotation());
    AudioManager::audioManager->PlayThisAudioClip(dieSound, 0.8f);
    // Each board pays its local player for the other side's wardens; a bot is paid for the local
    // player's.
    if (ownerId != PlayerInfo::playerInfo->ownerId) {
        FindByType<Sparthen>()->GiveSmallIncome();
        systemInfoTxt->UpdateText("+1");
    } else if (BotChatNoir::Playing() && BotChatNoir::botChatNoir->botSparthen) {
        BotChatNoir::botChatNoir->botSparthen->GiveSmallIncome();
    }
    if (!MultiSpawn::Drives(multiSpawn)) return Remove();
    // It stays, hurting nobody, until the death comes through the room on every board.
    ennemyIsDead = true;
    if (multiSpawn->IsMasterClient()) multiSpawn->RE_KillIt(spawnPrefabStruc->wardenUniqueID);
}

void LifeSystem::Remove() {
    // Both a local death and an order from the room may end here, and the counter must fall only
    // once.
    if (spawnPrefabStruc->dead) return;
    ennemyIsDead = spawnPrefabStruc->dead = true;
    if (creepCounter) creepCounter->UpdateCurrentWarden(-1);
    pooled ? objectToDestroy->SetActive(false) : Destroy(objectToDestroy);
}

void LifeSystem::Revive() {
    ennemyIsDead = spawnPrefabStruc->dead = false;
    decidedHealth_ = ennemyCurrentHealth = ennemyHealth;
    healthBar->SetLocalScale({1, 1});
    // Moved before it is switched on, so it does not reappear where it died.
    objectToDestroy->SetPosition(spawnPrefabStruc->instantPos);
    objectToDestroy->SetActive(true);
    if (creepCounter) creepCounter->UpdateCurrentWarden(1);
}
