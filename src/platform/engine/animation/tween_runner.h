#pragma once

#include <cstdint>
#include <vector>

#include "platform/tween.h"

// What a `Tween` is a handle on.
struct TweenState {
    Ref<const Object> target;  // null once the tween has ended
    float seconds = 0;
    std::function<void(float fraction)> show;
    Ease ease = Ease::outQuad;
    float delay = 0;
    int loops = 1;
    Looping looping = Looping::restart;
    std::function<void()> onComplete;

    std::int64_t firstFrame = 0;
    double elapsed = 0;
};

// Moves all tweens on, oldest first. As for a routine, time counts from the frame after the one that made them.
class TweenRunner {
public:
    Tween Start(const Object& target, float seconds, std::function<void(float fraction)> show);
    void KillAll(const Object* target);
    void Advance();

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};
