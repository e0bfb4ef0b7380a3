#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

class LifeSystem;

// The burn: the opponent's wardens in its circle at the cast lose health at once and every second after, wherever
// they walk, for the spell's duration.
class ScutisFire : public Component {
public:
    static constexpr float kBurnPerTick = 20;  // whatever the warden's armour

    Template fire;
    AudioClip fireSound;

private:
    void Start() override;
    void Update() override;
    void BurnWarden();
    Routine Unfreeze();

    float duration = 0;
    int ownerId = 1;
    float radius = 0;
    std::vector<Ref<LifeSystem>> ennemyLives;
    std::vector<Ref<GameObject>> fireInstant;  // in the order of `ennemyLives`
};
