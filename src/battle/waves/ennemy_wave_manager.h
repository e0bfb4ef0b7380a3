#pragma once

#include <vector>

#include "profile/cards/ennemy_data.h"

// One wave of a solo level: its wardens, kind by kind, in the order that they leave.
struct EnnemyWaveManager {
    bool sent = false;
    int waveNumb = 0;  // its label in the level
    std::vector<const EnnemyData*> ennemyData;
    std::vector<int> numbOfSpawn;  // of the kind at the same index
    int after = 0;                 // seconds before it, in place of the level's cooldown when set
};
