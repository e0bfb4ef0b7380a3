#pragma once

#include "platform/audio.h"
#include "platform/pathfinding.h"

// The blessing: the caster's own walking wardens in its circle move faster for the spell's duration.
class NaturesBlessing : public Component {
public:
    static constexpr float kSpeedFactor = 1.6f;

    Template benediction;
    AudioClip benedictionSound;

private:
    void Start() override;
    void Update() override;
    void BurnWarden();
    Routine StopPower();

    float duration = 0;
    int ownerId = 1;
    float radius = 0;
    std::vector<Ref<PathAgent>> myWarden;
    std::vector<Ref<GameObject>> benedictionInstant;  // in the order of `myWarden`
};
