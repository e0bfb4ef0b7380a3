/*
 * Plays "appear" once, while a routine adds up frame times to its length, then loops "shine";
 * without a skeleton below the object nothing starts.
 */
#include "services/ads/ad_animation.h"

void AdAnimation::Start() {
    uiAnimation = gameObject().GetInChildren<Skeleton>();
    if (!uiAnimation) return;
    animationDuration = uiAnimation->Duration("appear");
    uiAnimation->Play(0, "appear", false);
    StartRoutine(Appear());
}

Routine AdAnimation::Appear() {
    for (float elapsed = 0; elapsed < animationDuration; elapsed += Time::DeltaTime()) co_await NextFrame();
    uiAnimation->Play(0, "shine", true);
}
