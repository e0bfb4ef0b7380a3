#pragma once

#include <cstdint>

// What `Time` reads.
struct FrameClock {
    void BeginFrame(float realSeconds);
    // Sets the clock to the next fixed step that is due, or back to the frame when none is.
    bool NextFixedStep();

    std::int64_t frame = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double owedToFixedSteps = 0;
    bool inFixedStep = false;
};
