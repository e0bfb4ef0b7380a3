#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/audio.h"

// The sound device: one stream for music, and channels for sounds. A voice that finds them taken ends the oldest.
class Speaker {
public:
    // Null, with a line in the log, when the machine has no sound device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker();

    void Play(std::uint64_t voice, const AudioClip& clip, float gain);
    // Both ignore a voice that is no longer heard.
    void SetGain(std::uint64_t voice, float gain);
    void Stop(std::uint64_t voice);

private:
    static constexpr int kChannels = 32;

    struct Free {
        void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
        void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
    };

    Speaker() = default;
    void PlayStream(std::uint64_t voice, const ClipFile& file, float gain);
    void PlaySamples(std::uint64_t voice, const ClipFile& file, float gain);

    std::unique_ptr<Mix_Music, Free> stream_;
    std::uint64_t streamVoice_ = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> samples_;
    std::array<std::uint64_t, kChannels> channelVoices_{};
};
