#pragma once

#include "profile/cards/item_data.h"

// What a missile or a blade does to the warden that it touches. A missile is gone half a second after it starts.
class bulletStat : public Component {
public:
    const ItemData* towerData = nullptr;
    Ref<GameObject> target;
    float minDamage = 0;
    float maxDamage = 0;
    std::string attackType;  // of its tree, such as "Arrow"
    int towerCurrentLvl = 0;

    void UpdateTowerData(int towercurrentLvl_i, int bonusDmg);

private:
    void Start() override;
    void Update() override;
    void BulletMotor();
    Routine WaitAndDestroy();
};
