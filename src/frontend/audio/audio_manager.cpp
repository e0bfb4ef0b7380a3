/*
 * Plays one-shot clips, but drops a repeat that comes within 0.15 seconds of the same clip's last
 * playing.
 */
#include "frontend/audio/audio_manager.h"

#include <algorithm>

namespace {

constexpr float kRepeatSeconds = 0.15f;

}  // namespace

void AudioManager::Awake() {
    audioManager.Claim(this);
    audioSource = Get<AudioSource>();
}

void AudioManager::PlayThisAudioClip(const AudioClip& audioClipToPlay_i, float volume_i) {
    const auto earlier = std::ranges::find(clipToPlay, audioClipToPlay_i, &AudioClipToPlay::clipToPlay);
    if (earlier == clipToPlay.end()) {
        clipToPlay.push_back({timer, audioClipToPlay_i});
    } else {
        // A dropped request leaves the stamp alone: asked for at 0, 0.1 and 0.2 seconds, a clip
        // plays at 0 and 0.2.
        if (timer - earlier->timeStampAsk < kRepeatSeconds) return;
        earlier->timeStampAsk = timer;
    }
    audioSource->PlayOneShot(audioClipToPlay_i, volume_i);
}
