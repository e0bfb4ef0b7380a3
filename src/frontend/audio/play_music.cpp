/*
 * Plays a list of tracks in a loop, driven by a countdown in FixedUpdate and not by the state of
 * the source. PlayTrack sets the countdown and Advance picks the index that follows, back to 0
 * after the last.
 */
#include "frontend/audio/play_music.h"

#include "platform/log.h"

namespace {

constexpr float kSilenceSeconds = 10;
constexpr float kFadeSeconds = 2;

}  // namespace

void PlayMusic::Start() {
    playListLength = static_cast<int>(musicToPlay.size());
    PlayTrack(i);
    Log::Info("Start playing ", audioSource->clip.Name(), " length :", timeLeft);
    i = playListLength > 1 ? 1 : 0;
}

void PlayMusic::FixedUpdate() {
    if (pauseMusic) return;
    timeLeft -= Time::UnscaledDeltaTime();
    if (timeLeft > 0) return;
    PlayTrack(i);
    Advance();
}

void PlayMusic::StopMusic() {
    Log::Info("PlayMusics/StopMusic");
    audioSource->Stop();
    StopAllRoutines();
}

void PlayMusic::PlayThisMusic() {
    audioSource->volume = 1;
    PlayTrack(0);
    pauseMusic = false;
}

void PlayMusic::FadeMusic() {
    StartRoutine(Fade());
}

Routine PlayMusic::ChangeMusic(float duration_i) {
    co_await Seconds(duration_i);
    // Advance skips a track, but FixedUpdate starts the new one only if the countdown has run out.
    Advance();
    FixedUpdate();
}

void PlayMusic::PlayTrack(int index) {
    audioSource->clip = musicToPlay.at(index);
    audioSource->Play();
    // A track of 180 seconds sets 190, so the next starts after ten seconds of silence.
    timeLeft = audioSource->clip.Length() + kSilenceSeconds;
}

void PlayMusic::Advance() {
    i = i + 1 < playListLength ? i + 1 : 0;
}

Routine PlayMusic::Fade() {
    for (Span fade(kFadeSeconds); fade.Advance();) {
        audioSource->volume = 1 - fade.Fraction();
        co_await NextFrame();
    }
    pauseMusic = true;
}
