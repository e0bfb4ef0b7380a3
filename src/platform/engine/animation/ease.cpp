/*
 * Maps a fraction of time to a fraction of the way, with both ends exact for every easing.
 */
#include "platform/ease.h"

#include "platform/geometry.h"

float Eased(Ease ease, float time) {
    constexpr float kTenthPastTheGoal = 1.70158f;
    // This is also what brings `hold` to 1, since its case below gives 0.
    if (time <= 0 || time >= 1) return Clamp01(time);
    const float left = 1 - time;
    switch (ease) {
        case Ease::linear: break;
        case Ease::inQuad: return time * time;
        case Ease::outQuad: return 1 - left * left;
        case Ease::inOut: return (1 - std::cos(kPi * time)) / 2;
        // At half time this is 1 + 0.25 * (0.851 - 0.5), about 1.088, already past the goal.
        case Ease::outBack: return 1 + left * left * (kTenthPastTheGoal * time - left);
        case Ease::hold: return 0;
    }
    return time;
}
