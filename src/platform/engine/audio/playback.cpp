/*
 * Keeps the list of sounding voices by the engine's clock and mirrors it to a speaker if there is
 * one. Start adds a voice and notes it in the history, and EndFrame drops those that are over or
 * whose source can no longer sound.
 */
#include "platform/engine/audio/playback.h"

#include <algorithm>

#include "platform/engine/audio/speaker.h"
#include "platform/engine/engine.h"
#include "platform/game_time.h"

namespace {

constexpr std::size_t kHistoryLength = 256;

bool CanSound(const AudioSource* source) {
    return source && source->Enabled() && source->gameObject().ActiveInHierarchy();
}

}  // namespace

float Voice::Gain() const {
    const float own = source->volume * volumeScale;
    // The cap applies before the group: volume 0.8 at scale 2 counts as 1, and a group gain of 0.5
    // makes it 0.5.
    return own > 0 ? std::min(own, 1.f) * (source->output ? source->output->Gain() : 1) : 0;
}

Playback::Playback() : speaker_(Engine::Current().Options().sound ? Speaker::Open() : nullptr) {}

Playback::~Playback() = default;

void Playback::Start(Voice voice) {
    // A voice refused here leaves no trace in the history either.
    if (!voice.clip || !CanSound(voice.source)) return;
    voice.id = ++lastId_;
    voice.startTime = Time::UnscaledSinceLaunch();
    if (speaker_) speaker_->Play(voice.id, voice.clip, voice.Gain());

    history_.push_back({voice.clip.Name(), voice.Gain(), voice.startTime});
    if (history_.size() > kHistoryLength) history_.pop_front();
    voices_.push_back(std::move(voice));
}

void Playback::StopIf(const std::function<bool(const Voice&)>& condition) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!condition(voice)) return false;
        if (speaker_) speaker_->Stop(voice.id);
        return true;
    });
}

void Playback::EndFrame() {
    // Has to come first, as Gain below dereferences the source, which may have been destroyed.
    StopIf([](const Voice& voice) { return !CanSound(voice.source); });
    // The speaker lags a little behind the frames, so it is left to finish these by itself.
    std::erase_if(voices_, [now = Time::UnscaledSinceLaunch()](const Voice& voice) {
        return now >= voice.startTime + voice.clip.Length();
    });
    if (!speaker_) return;
    // Sent every frame, so changes to a volume or mixer group reach sounds already playing.
    for (const Voice& voice : voices_) speaker_->SetGain(voice.id, voice.Gain());
}
