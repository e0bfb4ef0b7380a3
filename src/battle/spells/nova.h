#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

// The freeze: the opponent's trees in its circle stop shooting for the spell's duration, under a block of ice.
class Nova : public Component {
public:
    Template ice;
    AudioClip iceSound;

private:
    void Start() override;
    void FreezeDT();
    Routine Unfreeze();

    float duration = 0;
    int ownerID = 1;
    float radius = 0;
    std::vector<Ref<GameObject>> frozenTrees;
    std::vector<Ref<GameObject>> iceInstant;
};
