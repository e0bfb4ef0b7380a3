/*
 * Tests sound from loading a clip to the samples that reach the device. Without a device, the
 * gains of the playing voices are inspected directly; with SDL's disk driver, the mixed output
 * lands in a file whose last sample tells the current level. Steady waves make this possible,
 * since a constant signal turns each volume into one number. The remaining tests cover error
 * messages and the loudness of the installed clips.
 */
#include "platform/audio.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "platform/engine/audio/playback.h"
#include "support/environment_variable.h"
#include "support/stage.h"
#include "support/wave.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;

AudioSource& NewSource() {
    auto& source = GameObject::Create("source").Add<AudioSource>();
    source.output = AudioMixer::Load("MasterMixer").Group("Master");
    return source;
}

std::vector<float> Gains() {
    std::vector<float> gains;
    for (const Voice& voice : PerEngine<Playback>().Voices()) gains.push_back(voice.Gain());
    return gains;
}

// Two bytes make a sample, so a 1044-byte file with a 44-byte header gives 500. A half-written
// sample at the end is dropped by the division. The header must not be longer than the file, or
// the unsigned subtraction wraps.
std::vector<std::int16_t> SamplesIn(const std::filesystem::path& file, std::size_t headerBytes = 0) {
    std::vector<std::int16_t> samples((file_size(file) - headerBytes) / 2);
    std::ifstream(file, std::ios::binary)
        .ignore(headerBytes)
        .read(reinterpret_cast<char*>(samples.data()), 2 * samples.size());
    return samples;
}

TEST(Audio, WithoutADeviceSourcesKeepTheirStateOnUnscaledTime) {
    // SDL reads the driver's name when sound starts, so the variable has to be set before the
    // stage is built.
    const EnvironmentVariable driver("SDL_AUDIODRIVER", "none-such");
    Stage stage([] {}, {.sound = true});
    stage.WriteAsset("sounds/long.wav", SteadyWave(2));
    stage.WriteAsset("sounds/short.wav", SteadyWave(1));
    Time::SetTimeScale(0);
    auto& source = NewSource();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.clip = AudioClip::Load("sounds/long");
    source.volume = 0.5f;
    source.Play();
    stage.Run(1);
    source.PlayOneShot(AudioClip::Load("sounds/short"), 0.8f);
    // Playing again restarts the long clip instead of adding a voice. The gains are therefore 0.5
    // * 0.8 = 0.4 for the single shot and 0.5 for the restarted clip, which now lasts two more
    // seconds.
    source.Play();
    EXPECT_THAT(Gains(), ElementsAre(FloatEq(0.4f), FloatEq(0.5f)));
    // -20 decibels is a factor of 0.1, which takes 0.5 to 0.05.
    AudioMixer::Load("MasterMixer").SetFloat("MusicVol", -20);
    stage.Run(1.9);
    EXPECT_THAT(Gains(), ElementsAre(FloatEq(0.05f)));
    stage.Run(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.gameObject().SetActive(false);
    // Playing on an inactive object does nothing, and activating it does not resume what was cut
    // off.
    source.Play();
    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, TheDeviceHearsMusicAndSoundsAtTheMixersLevel) {
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "heard.raw";
    const EnvironmentVariable driver("SDL_AUDIODRIVER", "disk");
    const EnvironmentVariable file("SDL_DISKAUDIOFILE", recording);
    Stage stage([] {}, {.sound = true});
    stage.WriteAsset("music/hum.wav", SteadyWave(10, 8000, 44100));
    stage.WriteAsset("sounds/hum.wav", SteadyWave(10, 1600, 44100));
    // The device writes in its own time, so the file is polled for at least five seconds before
    // giving up. Four steps of tolerance absorb rounding.
    const auto comesToHear = [&](int level) {
        stage.Frames();
        for (int attempt = 0; attempt < 500; ++attempt) {
            const auto samples = SamplesIn(recording);
            if (!samples.empty() && std::abs(samples.back() - level) <= 4) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };

    auto &music = NewSource(), &sounds = NewSource();
    music.clip = AudioClip::Load("music/hum");
    music.Play();
    EXPECT_TRUE(comesToHear(8000));
    sounds.PlayOneShot(AudioClip::Load("sounds/hum"), 0.5f);
    // The levels add up: 8000 + 1600 * 0.5 = 8800. The later -6.02 decibels halve that to 4400,
    // and without the music 400 remains.
    EXPECT_TRUE(comesToHear(8800));
    AudioMixer::Load("MasterMixer").SetFloat("MusicVol", -6.02f);
    EXPECT_TRUE(comesToHear(4400));
    Destroy(music.gameObject());
    EXPECT_TRUE(comesToHear(400));
    sounds.Stop();
    EXPECT_TRUE(comesToHear(0));

    // More than there are channels: the newest is still heard.
    for (int shot = 0; shot < 100; ++shot) sounds.PlayOneShot(AudioClip::Load("sounds/hum"), shot == 99 ? 1 : 0);
    EXPECT_TRUE(comesToHear(800));
}

TEST(Audio, BadClipsAndMixersAreNamed) {
    Stage stage;
    const std::string wave = SteadyWave(1);
    // The cuts fall inside the header at 30 bytes and inside the samples at 100. Byte 20 of a
    // plain WAV header begins the format tag.
    const std::pair<std::string, const char*> clips[] = {
        {"a few words, no more", "not a WAV"},
        {wave.substr(0, 30), "cut short"},
        {wave.substr(0, 100), "cut short"},
        {SteadyWave(0), "no samples"},
        {std::string(wave).replace(20, 1, "\x55"), "PCM"},
    };
    for (const auto& [content, problem] : clips) {
        stage.WriteAsset("sounds/bad.wav", content);
        EXPECT_THAT(ErrorOf([] { AudioClip::Load("sounds/bad"); }),
                    AllOf(HasSubstr("sounds/bad.wav"), HasSubstr(problem)));
    }
    for (const char* content :
         {"{", R"({"groups": [{"decibels": 0}]})", R"({"groups": [{"name": "A", "decibels": 9}]})"}) {
        stage.WriteAsset("mixers/Bad.json", content);
        EXPECT_THAT(ErrorOf([] { AudioMixer::Load("Bad"); }), HasSubstr("mixers/Bad.json")) << content;
    }
    EXPECT_THAT(ErrorOf([] { AudioClip::Load("sounds/absent"); }), HasSubstr("sounds/absent.wav"));
    EXPECT_THAT(ErrorOf([] { AudioMixer::Load("MasterMixer").SetFloat("Treble", 0); }), HasSubstr("Treble"));
}

TEST(Audio, EveryRenderedClipLoadsAndIsAudibleWithRoomToSpare) {
    constexpr std::size_t kHeaderBytes = 44;
    Stage stage;
    // The ceilings add up to 0.99, so music and one sound together stay below full scale at
    // unchanged volume.
    for (const auto& [folder, ceiling] : {std::pair{"music", 0.33}, {"sounds", 0.66}}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(InstalledAssets() / folder)) {
            if (entry.is_directory()) continue;
            const std::string name = entry.path().lexically_relative(InstalledAssets()).replace_extension();
            EXPECT_GT(AudioClip::Load(name).Length(), 0.02f) << name;
            const auto [low, high] = std::ranges::minmax(SamplesIn(entry.path(), kHeaderBytes));
            // The lowest sample is negated as an int, so -32768 does not overflow.
            EXPECT_THAT(std::max<int>(-low, high) / 32768., AllOf(testing::Gt(0.05), testing::Lt(ceiling))) << name;
        }
    }
}

}  // namespace
