/*
 * Multiplies an agent's speed for each blessing and keeps the count and the first speed in a
 * component on that agent.
 */
#include "battle/spells/blessed_pace.h"

void BlessedPace::Bless(PathAgent& agent, float factor) {
    BlessedPace& pace = agent.gameObject().GetOrAdd<BlessedPace>();
    // Later blessings must not save the speed: from 2 at factor 1.6, the second would record 3.2
    // as unblessed.
    if (pace.blessings_++ == 0) pace.unblessedSpeed_ = agent.maxSpeed;
    agent.maxSpeed *= factor;
}

void BlessedPace::Unbless(PathAgent& agent, float factor) {
    BlessedPace* pace = agent.Get<BlessedPace>();
    if (!pace) return;
    if (--pace->blessings_ > 0) {
        agent.maxSpeed /= factor;
        return;
    }
    agent.maxSpeed = pace->unblessedSpeed_;
    Destroy(pace);
}
