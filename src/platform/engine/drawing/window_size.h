#pragma once

#include "platform/engine/engine.h"

// The window's size in pixels, which `Screen` reads.
struct WindowSize {
    Vec2 pixels = Engine::Current().Options().windowSize;
};
