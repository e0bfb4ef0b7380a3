#pragma once

#include <cstdint>

// Uniform draws in which both ends can come up. The same seed gives the same draws on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    int Int(int low, int high);
    float Real(float low, float high);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

// The engine's streams, from its seed.
namespace Random {

int Int(int low, int high);
float Real(float low, float high);

// For sparks and sways, so that a change of looks never changes what the rules draw.
RandomStream& Cosmetic();

}  // namespace Random
