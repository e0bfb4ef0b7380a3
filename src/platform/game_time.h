#pragma once

#include <cstdint>

// The frame clock, in seconds. Game time is real time multiplied by the time scale.
namespace Time {

inline constexpr float kFixedStep = 1 / 50.f;

// The length of this frame or, during a fixed step, of the step.
float DeltaTime();
float UnscaledDeltaTime();

double SinceLaunch();
double UnscaledSinceLaunch();
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

}  // namespace Time
