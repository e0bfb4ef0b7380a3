/*
 * Plays voices through SDL_mixer: streamed clips through its single music stream, others as
 * samples on a fixed set of channels. Voices are known by their id, and the speaker remembers
 * which id it last gave to the stream and to each channel. A voice that has lost its place matches
 * nothing, so later calls for it have no effect.
 */
#include "platform/engine/audio/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/clip_file.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

// The format that the build renders, so that nothing is converted while the game runs.
constexpr int kFrameRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kAnyChannel = -1;

// ALSA prints a screenful on a machine without a sound card.
class MutedStandardError {
public:
    // Keeps a duplicate of the real stream, so that the destructor can put it back.
    MutedStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

// Gives what went wrong, or nothing.
std::string OpenDevice() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Text("no sound driver: ", SDL_GetError());
    if (Mix_OpenAudioDevice(kFrameRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return "";
    // Copied before the shutdown, as the text belongs to SDL and later calls may change it.
    const std::string problem = Text("no sound device: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return problem;
}

int VolumeOf(float gain) {
    // SDL_mixer counts volume in whole steps up to 128, so a gain of 0.5 becomes 64.
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    if (const std::string problem = OpenDevice(); !problem.empty()) {
        Log::Warning("The game is silent: ", problem);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
    // Music and samples have to be freed while the mixer is still open.
    stream_.reset();
    samples_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(std::uint64_t voice, const AudioClip& clip, float gain) {
    const ClipFile& file = *clip.file_;
    file.streamed ? PlayStream(voice, file, gain) : PlaySamples(voice, file, gain);
}

void Speaker::PlayStream(std::uint64_t voice, const ClipFile& file, float gain) {
    // There is one stream, so a new streamed clip takes the place of the old.
    stream_.reset(Mix_LoadMUS(file.path.c_str()));
    if (!stream_) throw AssetError(file.asset, Mix_GetError());
    streamVoice_ = voice;
    SetGain(voice, gain);
    Mix_PlayMusic(stream_.get(), 0);
}

void Speaker::PlaySamples(std::uint64_t voice, const ClipFile& file, float gain) {
    // Samples stay loaded under their asset name until the speaker closes, so only the first
    // playing reads the file.
    auto& samples = samples_[file.asset];
    if (!samples) samples.reset(Mix_LoadWAV(file.path.c_str()));
    if (!samples) throw AssetError(file.asset, Mix_GetError());

    int channel = Mix_GroupAvailable(kAnyChannel);
    // With all channels busy, the lowest id gives way; ids rise with each start, so that is the
    // voice begun longest ago.
    if (channel < 0) channel = static_cast<int>(std::ranges::min_element(channelVoices_) - channelVoices_.begin());
    // Noted before SetGain, which finds the channel by this id, and the gain is set before playing
    // so that the sound begins at its proper level.
    channelVoices_[channel] = voice;
    SetGain(voice, gain);
    Mix_PlayChannel(channel, samples.get(), 0);
}

void Speaker::SetGain(std::uint64_t voice, float gain) {
    if (voice == streamVoice_) Mix_VolumeMusic(VolumeOf(gain));
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channelVoices_[channel] == voice) Mix_Volume(channel, VolumeOf(gain));
    }
}

void Speaker::Stop(std::uint64_t voice) {
    if (voice == streamVoice_) stream_.reset();
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channelVoices_[channel] == voice) Mix_HaltChannel(channel);
    }
}
