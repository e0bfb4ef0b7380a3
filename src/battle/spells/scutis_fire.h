#pragma once

#include "battle/spells/spell_data.h"
#include "platform/audio.h"
#include "platform/scene.h"

class LifeSystem;

// The burn: the opponent's wardens in its circle at the cast lose health at once and every second after, wherever
// they walk, for the spell's duration.
class ScutisFire : public CastSpell {
public:
    static constexpr float kBurnPerTick = 20;  // whatever the warden's armour

    Template fire;
    AudioClip fireSound;

private:
    void Cast() override;
    void Update() override;
    void BurnWarden();
    Routine Unfreeze();

    std::vector<Ref<LifeSystem>> ennemyLives;
    std::vector<Ref<GameObject>> fireInstant;  // in the order of `ennemyLives`
};
