#pragma once

#include "platform/audio.h"
#include "platform/graphics/sprite.h"
#include "platform/scene.h"
#include "profile/cards/codes.h"

// One level of a tree within a battle.
struct TowerLvlData {
    static constexpr float kMissileSeconds = 0.5f;  // the life of every missile

    float range = 0;
    float missileSpeed = 0;
    float minDamage = 0;
    float maxDamage = 0;
    float coolDown = 0;
    int Cost = 0;         // to grow the tree, or to upgrade it to this level
    float Pollution = 0;  // a second, on the computer opponent's gauge
    Template missile;
    Template missileImpact;
};

// A tree card.
struct ItemData {
    std::string itemName = "New Item";
    Template itemGO;
    TreeCode treecode{};
    std::optional<DTtype> dTtype;  // none for the well, whose card neither grows nor takes a place in the deck
    Sprite dtCard;
    bool passive = false;  // it never shoots
    bool melee = false;
    bool weaponFollowUnit = false;
    bool canAttackAir = false;
    std::vector<TowerLvlData> towerLvlData;
    std::string AttackType;  // the name of an `ArrayAttackCoeff::AttackTypes`
    AudioClip missileSound;
    AudioClip missileImpactSound;
};
