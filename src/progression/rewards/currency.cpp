/*
 * Sums in 64 bits before clamping, so 2147483647 plus 1 stays 2147483647 and 5 minus 9 gives 0;
 * the profile then stores the result.
 */
#include "progression/rewards/currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int Added(int total, int gain) {
    const std::int64_t sum = std::int64_t{total} + gain;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int Pay(int PlayerDATA::*currency, int gain) {
    PlayerDATA& profile = *PlayerDATA::playerData;
    const int total = Added(profile.*currency, gain);
    profile.Store(currency, total);
    return total;
}
