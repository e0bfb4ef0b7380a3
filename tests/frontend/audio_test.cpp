/*
 * Checks the playlist, the one-shot sounds and the volume slider against what the engine's
 * Playback recorded. The fixture writes steady WAV files of a chosen length, so the second at
 * which a following track is due can be worked out by hand. Tests then run the stage and compare
 * the history as lines of text, or read the source's volume and the mixer.
 */
#include <gmock/gmock.h>

#include "frontend/audio/audio_manager.h"
#include "frontend/audio/play_music.h"
#include "frontend/audio/sound_controller.h"
#include "platform/engine/audio/playback.h"
#include "platform/text_format.h"
#include "platform/ui.h"
#include "support/stage.h"
#include "support/wave.h"

namespace {

using testing::ElementsAre;

class SceneAudio : public testing::Test {
protected:
    AudioClip Clip(const std::string& name, double seconds) {
        stage.WriteAsset("sounds/" + name + ".wav", SteadyWave(seconds));
        return AudioClip::Load("sounds/" + name);
    }
    PlayMusic& Playlist(std::vector<AudioClip> tracks) {
        auto& playlist = source.gameObject().Add<PlayMusic>();
        playlist.audioSource = source;
        playlist.musicToPlay = std::move(tracks);
        return playlist;
    }
    // Each clip started, as "name at second, gain".
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (const PlayedClip& clip : PerEngine<Playback>().History()) {
            // The time is rounded to whole seconds, so starts at 0 and at 0.2 both read "at 0".
            played.push_back(Text(clip.name, " at ", std::lround(clip.time), ", ", clip.gain));
        }
        return played;
    }

    // Declared before the source, because members are built in this order and the source's object
    // needs a running stage.
    Stage stage;
    AudioSource& source = GameObject::Create("audio").Add<AudioSource>();
};

TEST_F(SceneAudio, PlaylistGoesRoundInRealTimeEvenAfterAStop) {
    auto& playlist = Playlist({Clip("a", 60), Clip("b", 90)});
    Time::SetTimeScale(2);
    stage.Run(40);
    playlist.StopMusic();
    EXPECT_FALSE(source.IsPlaying());
    stage.Run(135);
    // A track is followed by 10 seconds of silence: 60 + 10 = 70, then 70 + 90 + 10 = 170. In game
    // time, which runs twice as fast here, they would start at 35 and 85. Stopping at 40 silences
    // the source but leaves the next start in place.
    EXPECT_THAT(Played(), ElementsAre("a at 0, 1", "b at 70, 1", "a at 170, 1"));
}

TEST_F(SceneAudio, FadeHoldsThePlaylistUntilItIsRestarted) {
    auto& playlist = Playlist({Clip("a", 5), Clip("b", 5)});
    playlist.FadeMusic();
    stage.Run(30);
    EXPECT_EQ(source.volume, 0);

    playlist.musicToPlay[0] = Clip("defeat", 3);
    playlist.PlayThisMusic();
    stage.Run(14);
    // Without the fade b would have started at 5 + 10 = 15. The restart brings the volume back to
    // 1, and b follows at 30 + 3 + 10 = 43.
    EXPECT_THAT(Played(), ElementsAre(testing::StartsWith("a at 0"), "defeat at 30, 1", "b at 43, 1"));
}

TEST_F(SceneAudio, StopEndsAFadeWhereItIs) {
    auto& playlist = Playlist({Clip("only", 5)});
    playlist.FadeMusic();
    stage.Run(1);
    playlist.StopMusic();
    stage.Run(15);
    EXPECT_NEAR(source.volume, 0.5, 0.02);
    // At second 16 a track of 5 seconds can only be playing if it was started again, so the stop
    // ended the fade but not the playlist.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SceneAudio, QuickRepeatIsDroppedAndDoesNotMoveTheWindow) {
    source.gameObject().Add<AudioManager>();
    // The second manager goes away at once; the shared pointer must still lead to a working one
    // afterwards.
    Destroy(GameObject::Create("second player").Add<AudioManager>().gameObject());
    const AudioClip shot = Clip("shot", 1);
    AudioManager::audioManager->PlayThisAudioClip(Clip("grow", 1), 1);
    for (const float volume : {0.8f, 0.7f, 0.6f, 0.5f}) {
        AudioManager::audioManager->PlayThisAudioClip(shot, volume);
        stage.Run(0.1);
    }
    // The shots come at 0, 0.1, 0.2 and 0.3 seconds. The one at 0.1 is too soon after the first
    // and is dropped. The one at 0.2 is measured from the first, not from the dropped one, and
    // plays; the one at 0.3 is again too soon.
    EXPECT_THAT(Played(), ElementsAre("grow at 0, 1", "shot at 0, 0.8", "shot at 0, 0.6"));
}

TEST_F(SceneAudio, SliderSetsTheMixerAndZeroIsSilence) {
    auto& object = GameObject::Create("volume");
    object.Add<RectTransform>();
    auto& slider = object.Add<Slider>();
    slider.SetValue(0.5f);
    object.Add<SoundController>();
    stage.Frames();
    const AudioMixer& mixer = AudioMixer::Load("MasterMixer");
    EXPECT_EQ(mixer.GetFloat("MusicVol"), 0);

    // Decibels are 20 * log10(value), so 0.1 gives -20. Zero has no logarithm and is set to -80,
    // which the group's gain treats as full silence.
    for (const auto& [value, decibels] : {std::pair{0.1f, -20.f}, {0.f, -80.f}, {1.f, 0.f}}) {
        slider.SetValue(value);
        EXPECT_FLOAT_EQ(mixer.GetFloat("MusicVol"), decibels);
        EXPECT_FLOAT_EQ(mixer.Group("Master").Gain(), value);
    }
}

}  // namespace
