/*
 * Draws random numbers from two streams per engine, both started from the seed in its options.
 */
#include "platform/random.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/per_engine.h"

namespace {

// Cosmetic draws have a stream of their own, so however many there are, the numbers that the rules
// get stay the same.
struct Streams {
    RandomStream rules{Engine::Current().Options().seed};
    RandomStream cosmetic{~Engine::Current().Options().seed};
};

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Int(int low, int high) {
    if (high < low) std::swap(low, high);
    // Both ends can come up: 1 to 6 gives a count of 6 and remainders 0 to 5. It takes 64 bits, as
    // the full range of int holds 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Real(float low, float high) {
    // A float holds every whole number up to 2^24 exactly.
    constexpr int kSteps = 1 << 24;
    return std::lerp(low, high, static_cast<float>(Int(0, kSteps)) / kSteps);
}

int Random::Int(int low, int high) {
    return PerEngine<Streams>().rules.Int(low, high);
}

float Random::Real(float low, float high) {
    return PerEngine<Streams>().rules.Real(low, high);
}

RandomStream& Random::Cosmetic() {
    return PerEngine<Streams>().cosmetic;
}
