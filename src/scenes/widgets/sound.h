#pragma once

#include <initializer_list>

#include "platform/scene.h"

// The scene's playlist, by the pieces' names in assets/music, and its player of one-shot sounds.
void MakeSound(std::initializer_list<const char*> playlist);
