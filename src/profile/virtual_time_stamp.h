#pragma once

#include "platform/scene.h"

// The server's clock as the device can tell it: the last stamp received plus the whole seconds of frame time since.
class VirtualTimeStamp : public Component {
public:
    static constexpr Singleton<VirtualTimeStamp> virtualTimeStamp{};

    // In milliseconds since the epoch.
    std::int64_t baseTimeStamp = 0;
    std::int64_t timeStamp = 0;

    void SetBase(std::int64_t stamp);
    // Takes the stored stamp as the base, if there is one.
    Routine GetTimeStamp();

private:
    void Awake() override { virtualTimeStamp.KeepFirst(this); }
    void Update() override;

    double timeElapsed = 0;
};
