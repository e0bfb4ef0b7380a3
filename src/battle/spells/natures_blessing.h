#pragma once

#include "battle/spells/spell_data.h"
#include "platform/audio.h"
#include "platform/pathfinding.h"

// The blessing: the caster's own walking wardens in its circle move faster for the spell's duration.
class NaturesBlessing : public CastSpell {
public:
    static constexpr float kSpeedFactor = 1.6f;

    Template benediction;
    AudioClip benedictionSound;

private:
    void Cast() override;
    void Update() override;
    void BurnWarden();
    Routine StopPower();

    std::vector<Ref<PathAgent>> myWarden;
    std::vector<Ref<GameObject>> benedictionInstant;  // in the order of `myWarden`
};
