#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

// The scene's background playlist: its tracks in turn, round and round, with a silence after each.
class PlayMusic : public Component {
public:
    Ref<AudioSource> audioSource;
    std::vector<AudioClip> musicToPlay;  // at least one
    int i = 0;                           // the next track to start

    // The countdown goes on, so the next track still starts when it is due.
    void StopMusic();
    // Track 0 at once, at full volume.
    void PlayThisMusic();
    // Fades to silence, then stops the countdown.
    void FadeMusic();
    // After a while, passes over the next track.
    Routine ChangeMusic(float duration_i);

private:
    void Start() override;
    void FixedUpdate() override;
    void PlayTrack(int index);
    void Advance();
    Routine Fade();

    float timeLeft = 0;  // seconds to the next track
    int playListLength = 0;
    bool pauseMusic = false;
};
