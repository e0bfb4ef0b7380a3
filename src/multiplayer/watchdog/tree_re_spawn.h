#pragma once

#include "platform/rooms.h"

// A tree created over the network, as it stood when it was last upgraded.
struct TreeStatsCache {
    int dTnetViewID = 0;
    Vec3 dTpos;
    int dTlvl = 0;
};

// After a rejoin, puts the trees of its list back as they stood: locked, at their level and place.
class TreeReSpawn : public Component {
public:
    static constexpr float kWaitSeconds = 0.5f;

    Ref<GameObject> canvasWorldTower;
    std::vector<TreeStatsCache> treeStatsCacheList;

    void PrepareReInit() { StartRoutine(WaitAndReset()); }
    void ResetTree();

private:
    Routine WaitAndReset();
};
