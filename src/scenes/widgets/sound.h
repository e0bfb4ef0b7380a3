#pragma once

#include <initializer_list>

#include "platform/audio.h"
#include "platform/scene.h"

// A source that the volume slider governs.
AudioSource& AddAudioSource(GameObject& object);

// A playlist, by the pieces' names in assets/music.
void AddMusic(GameObject& object, std::initializer_list<const char*> playlist);
// The scene's playlist and its player of one-shot sounds.
void MakeSound(std::initializer_list<const char*> playlist);
