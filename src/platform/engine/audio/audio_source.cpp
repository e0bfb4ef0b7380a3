/*
 * Turns a source's calls into voices in the engine's shared playback, where they are recognised by
 * their source; nothing about what sounds is stored here.
 */
#include <algorithm>

#include "platform/audio.h"
#include "platform/engine/audio/playback.h"
#include "platform/per_engine.h"

void AudioSource::Play() {
    auto& playback = PerEngine<Playback>();
    // Restarts the main clip but lets the source's one-shots ring out.
    playback.StopIf([this](const Voice& voice) { return voice.source == this && !voice.oneShot; });
    playback.Start({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    PerEngine<Playback>().Start({.source = this, .clip = oneShot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    // Unlike Play, this ends the one-shots too.
    PerEngine<Playback>().StopIf([this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(PerEngine<Playback>().Voices(),
                               [this](const Voice& voice) { return voice.source == this; });
}
