#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

// The scene's player of one-shot sounds, on the source of its own object. It thins out bursts of the same sound.
class AudioManager : public Component {
public:
    static constexpr Singleton<AudioManager> audioManager{};

    // Does nothing when this clip played a moment ago.
    void PlayThisAudioClip(const AudioClip& audioClipToPlay_i, float volume_i);

private:
    struct AudioClipToPlay {
        float timeStampAsk;
        AudioClip clipToPlay;
    };

    void Awake() override;
    void Update() override { timer += Time::DeltaTime(); }

    std::vector<AudioClipToPlay> clipToPlay;  // when each clip last played
    float timer = 0;
    Ref<AudioSource> audioSource;
};
