#pragma once

// Scenes, the objects in them, the components on those, and their timed routines.

#include "platform/event.h"
#include "platform/game_time.h"
#include "platform/per_engine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"
#include "platform/text_format.h"
