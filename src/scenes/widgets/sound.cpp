/*
 * Two scene objects carry the sound: "Music", whose PlayMusic gets an audio source and its clips
 * in the playlist's order, and "AudioManager", which has a source of its own.
 */
#include "scenes/widgets/sound.h"

#include "frontend/audio/audio_manager.h"
#include "frontend/audio/play_music.h"
#include "platform/text_format.h"

void AddMusic(GameObject& object, std::initializer_list<const char*> playlist) {
    AudioSource& source = AddAudioSource(object);
    auto& music = object.Add<PlayMusic>();
    music.audioSource = source;
    for (const char* piece : playlist) music.musicToPlay.push_back(AudioClip::Load(Text("music/", piece)));
}

void MakeSound(std::initializer_list<const char*> playlist) {
    AddMusic(GameObject::Create("Music"), playlist);
    AddAudioSource(GameObject::Create("AudioManager")).gameObject().Add<AudioManager>();
}
