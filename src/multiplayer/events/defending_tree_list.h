#pragma once

#include "platform/scene.h"

// A grown tree of an online battle, as the room's events name it.
struct DefendingTreeList {
    Ref<GameObject> DefendingTrees;
    int towerCurrentLvl = 0;
    int dTiD = 0;
};
