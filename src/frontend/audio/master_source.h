#pragma once

#include "platform/audio.h"

// A source that the volume slider governs.
inline AudioSource& AddAudioSource(GameObject& object) {
    auto& source = object.Add<AudioSource>();
    source.output = AudioMixer::Load("MasterMixer").Group("Master");
    return source;
}
