#pragma once

#include "battle/spells/spell_data.h"
#include "platform/audio.h"
#include "platform/scene.h"

// The freeze: the opponent's trees in its circle stop shooting for the spell's duration, under a block of ice.
class Nova : public CastSpell {
public:
    Template ice;
    AudioClip iceSound;

private:
    void Cast() override;
    void FreezeDT();
    Routine Unfreeze();

    std::vector<Ref<GameObject>> frozenTrees;
    std::vector<Ref<GameObject>> iceInstant;
};
