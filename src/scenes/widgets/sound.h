#pragma once

#include <initializer_list>

#include "frontend/audio/master_source.h"
#include "platform/scene.h"

// A playlist, by the pieces' names in assets/music.
void AddMusic(GameObject& object, std::initializer_list<const char*> playlist);
// The scene's playlist and its player of one-shot sounds.
void MakeSound(std::initializer_list<const char*> playlist);
