#pragma once

#include "platform/audio.h"
#include "platform/skeleton.h"

// An effect that plays one animation and removes itself.
class AnimAutoKill : public Component {
public:
    explicit AnimAutoKill(std::string animation = "animation") : animation_(std::move(animation)) {}

    bool useNetwork = false;  // made over the network: it goes from every board

protected:
    void Start() override;

private:
    Routine ImpactAnimation(float animationDuration);

    std::string animation_;
};

// The effect of a hit, with its sound.
class BulletImpactAnim : public AnimAutoKill {
public:
    BulletImpactAnim() : AnimAutoKill("Impact") {}

    AudioClip impactSound;

private:
    void Start() override;
};
