#pragma once

#include "platform/skeleton.h"

// Draws the eye to an advertisement button: its figure appears, then shines on and on.
class AdAnimation : public Component {
public:
    Ref<Skeleton> uiAnimation;    // the first figure below the button
    float animationDuration = 0;  // of "appear"

    void ShowAd() {}

private:
    void Start() override;
    Routine Appear();
};
