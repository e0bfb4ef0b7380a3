/*
 * Carries the damage of a tree's weapon and moves the weapon if it follows its target. Update runs
 * the motor, while a timer begun in Start ends a missile even if it touches nothing.
 */
#include "battle/trees/bullet_stat.h"

void bulletStat::UpdateTowerData(int towercurrentLvl_i, int bonusDmg) {
    const TowerLvlData& row = towerData->towerLvlData.at(towerCurrentLvl = towercurrentLvl_i);
    minDamage = row.minDamage + bonusDmg;
    maxDamage = row.maxDamage + bonusDmg;
    attackType = towerData->AttackType;
}

void bulletStat::Start() {
    if (!towerData->melee) StartRoutine(WaitAndDestroy());
}

void bulletStat::Update() {
    if (towerData->weaponFollowUnit) BulletMotor();
}

void bulletStat::BulletMotor() {
    // This comes before the melee test, so a following blade also goes when its target does.
    if (!target || !target->ActiveInHierarchy()) return Destroy(gameObject());
    if (towerData->melee) return;
    const float step = towerData->towerLvlData[towerCurrentLvl].missileSpeed * Time::DeltaTime();
    gameObject().SetPosition(MoveTowards(gameObject().Position(), target->Position(), step));
}

Routine bulletStat::WaitAndDestroy() {
    co_await Seconds(TowerLvlData::kMissileSeconds);
    Destroy(gameObject());
}
