/*
 * Plays one animation on an effect's skeleton and removes the object after that animation's
 * duration, through the room if it is networked.
 */
#include "battle/trees/anim_auto_kill.h"

#include "frontend/audio/audio_manager.h"
#include "platform/rooms.h"

void AnimAutoKill::Start() {
    Skeleton& skeleton = *gameObject().GetInChildren<Skeleton>();
    skeleton.Play(0, animation_, false);
    StartRoutine(ImpactAnimation(skeleton.Duration(animation_)));
}

Routine AnimAutoKill::ImpactAnimation(float animationDuration) {
    co_await Seconds(animationDuration);
    if (useNetwork && Get<NetView>()) {
        Rooms::Destroy(gameObject());
    } else {
        Destroy(gameObject());
    }
}

void BulletImpactAnim::Start() {
    AudioManager::audioManager->PlayThisAudioClip(impactSound, 0.8f);
    // This Start replaces the inherited one, which must still run or the effect would neither play
    // nor leave.
    AnimAutoKill::Start();
}
