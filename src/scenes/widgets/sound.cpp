#include "scenes/widgets/sound.h"

#include "frontend/audio/audio_manager.h"
#include "frontend/audio/play_music.h"
#include "platform/text_format.h"

namespace {

AudioSource& MakeSource(std::string name) {
    auto& source = GameObject::Create(std::move(name)).Add<AudioSource>();
    source.output = AudioMixer::Load("MasterMixer").Group("Master");
    return source;
}

}  // namespace

void MakeSound(std::initializer_list<const char*> playlist) {
    AudioSource& source = MakeSource("Music");
    auto& music = source.gameObject().Add<PlayMusic>();
    music.audioSource = source;
    for (const char* piece : playlist) music.musicToPlay.push_back(AudioClip::Load(Text("music/", piece)));

    MakeSource("AudioManager").gameObject().Add<AudioManager>();
}
