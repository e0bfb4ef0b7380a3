#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio.h"

class Speaker;

// One clip being played by one source.
struct Voice {
    // The source's volume, the one-shot's scale and the mixer group together: 0 to 1.
    float Gain() const;

    Ref<AudioSource> source;
    AudioClip clip;
    bool oneShot = false;
    float volumeScale = 1;
    std::uint64_t id = 0;
    double startTime = 0;
};

// A clip as it was when it started.
struct PlayedClip {
    std::string name;
    float gain = 0;
    double time = 0;  // unscaled seconds since launch
};

// What is playing. It goes by the engine's time, so the game behaves the same with a speaker and without.
class Playback {
public:
    Playback();
    ~Playback();

    void Start(Voice voice);
    void StopIf(const std::function<bool(const Voice&)>& condition);
    // Drops the voices that have ended, and passes the gains of the others on to the speaker.
    void EndFrame();

    const std::vector<Voice>& Voices() const { return voices_; }
    // The last few hundred, oldest first.
    const std::deque<PlayedClip>& History() const { return history_; }

private:
    std::unique_ptr<Speaker> speaker_;  // null in a silent game
    std::vector<Voice> voices_;
    std::deque<PlayedClip> history_;
    std::uint64_t lastId_ = 0;
};
