/*
 * Follows the slider on its own object and turns each new value into decibels for the mixer.
 */
#include "frontend/audio/sound_controller.h"

#include <cmath>

#include "platform/audio.h"
#include "platform/ui.h"

void SoundController::Start() {
    Get<Slider>()->onValueChanged.Subscribe(this, &SoundController::ChangeSoundVolume);
}

void SoundController::ChangeSoundVolume(float sliderValue) {
    currentLvlSound = sliderValue;
    // 1 gives 0 dB and 0.1 gives -20 dB; zero has no finite logarithm, so it takes a fixed level.
    const float decibels = sliderValue > 0 ? 20 * std::log10(sliderValue) : AudioMixerGroup::kSilentDecibels;
    AudioMixer::Load("MasterMixer").SetFloat("MusicVol", decibels);
}
