/*
 * Keeps the current engine's game time and pays it out in fixed steps. BeginFrame adds the frame's
 * scaled time to a debt, and NextFixedStep takes one step off it until too little is left. In
 * between, the `Time` functions answer for the step rather than the frame.
 */
#include "platform/engine/core/frame_clock.h"

#include <algorithm>

#include "platform/game_time.h"
#include "platform/per_engine.h"

void FrameClock::BeginFrame(float realSeconds) {
    ++frame;
    unscaledDelta = realSeconds;
    delta = realSeconds * timeScale;
    unscaledTime += unscaledDelta;
    time += delta;
    owedToFixedSteps += delta;
}

bool FrameClock::NextFixedStep() {
    inFixedStep = owedToFixedSteps >= Time::kFixedStep;
    if (inFixedStep) owedToFixedSteps -= Time::kFixedStep;
    return inFixedStep;
}

float Time::DeltaTime() {
    const auto& clock = PerEngine<FrameClock>();
    return clock.inFixedStep ? kFixedStep : clock.delta;
}

float Time::UnscaledDeltaTime() {
    const auto& clock = PerEngine<FrameClock>();
    // The real time that one fixed step stands for: at a time scale of 0.5 the ratio is 2, so a
    // step covers twice its length. A delta of 0, as when time is stopped, must not become the
    // divisor.
    return clock.inFixedStep && clock.delta > 0 ? kFixedStep * (clock.unscaledDelta / clock.delta)
                                                : clock.unscaledDelta;
}

double Time::SinceLaunch() {
    return PerEngine<FrameClock>().time;
}

double Time::UnscaledSinceLaunch() {
    return PerEngine<FrameClock>().unscaledTime;
}

std::int64_t Time::FrameCount() {
    return PerEngine<FrameClock>().frame;
}

float Time::TimeScale() {
    return PerEngine<FrameClock>().timeScale;
}

void Time::SetTimeScale(float scale) {
    PerEngine<FrameClock>().timeScale = std::max(scale, 0.f);
}
