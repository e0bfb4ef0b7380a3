#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

struct ClipFile;

// A sound or a piece of music. A cheap value; the default one is no clip, and playing it does nothing.
class AudioClip {
public:
    AudioClip() = default;
    // "sounds/click", "music/title". Throws `AssetError` when it is missing or malformed. Music is streamed from disk,
    // and one piece is heard at a time: the last started.
    static AudioClip Load(const std::string& path);

    // The last part of its path: "click".
    std::string Name() const;
    float Length() const;  // seconds

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    friend class Speaker;

    std::shared_ptr<const ClipFile> file_;
};

// A fader that sources play through.
class AudioMixerGroup : public Object {
public:
    // At this level and below, nothing is heard.
    static constexpr float kSilentDecibels = -80;

    const std::string& Name() const { return name_; }
    float Gain() const;

private:
    friend class AudioMixer;

    std::string name_;
    std::string exposedAs_;
    float decibels_ = 0;
};

// The groups that a file in assets/mixers/ describes. It lasts, with its levels, for the whole run.
class AudioMixer : public Object {
public:
    // Throws `AssetError` when the file is missing or malformed; so do the others, for a name that the file lacks.
    static AudioMixer& Load(const std::string& name);

    AudioMixerGroup& Group(std::string_view name) const;

    // An exposed level, in decibels. It is held between silence and 0.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

private:
    void Read();
    AudioMixerGroup& GroupWith(std::string AudioMixerGroup::*field, std::string_view value) const;

    std::string file_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

// Plays clips, in real time whatever the time scale. It never starts by itself, and falls silent when it is disabled,
// deactivated or destroyed.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;             // 0 to 1; a change also reaches what is already playing
    Ref<AudioMixerGroup> output;  // without one, no mixer affects the source

    // Starts `clip` from its beginning, in place of the one it last started.
    void Play();
    // On top of whatever the source is playing.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    // Both count the one-shots too.
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
};
