#pragma once

#include "platform/scene.h"

// In the waiting room: draws the second of the countdown at which the computer takes the empty seat.
class BotInitializer : public Component {
public:
    static constexpr int kWaitSeconds = 30;

    int minWait = 0;
    int maxWait = 0;

    // A shortcut for trying the takeover: the computer comes at 10.
    void Test();

private:
    void Start() override;
    void Draw();
};
