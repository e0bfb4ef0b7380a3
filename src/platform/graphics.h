#pragma once

// The camera and what it sees.

#include "platform/graphics/camera.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
