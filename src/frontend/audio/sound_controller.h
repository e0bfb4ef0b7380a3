#pragma once

#include "platform/scene.h"

// Makes the slider on its object the game's volume. The mixer keeps its level until the slider is first moved.
class SoundController : public Component {
public:
    // 1 is full volume, 0 is silence.
    void ChangeSoundVolume(float sliderValue);

private:
    void Start() override;

    float currentLvlSound = 0;
};
