#pragma once

#include "battle/base/zivozud_life.h"

// An older base, which no battle of the game makes. It keeps its lives as the base does, and ends a battle its own
// way: offline it only watches for a victory, which it shows and writes nowhere; online it fills the end panels'
// figures, a defeat included, and writes the result by the older rules.
class ZivozudLifeNet : public ZivozudLife {
public:
    Ref<GameObject> LOST;

    // Every tree of the battle stops.
    void StopGame();
    void SetStats(GameObject& panel) const;

protected:
    void Update() override;
    void GetOpponentLife() override;
    void myDeathTrack() override;
    void StopAtFall() override;
};
