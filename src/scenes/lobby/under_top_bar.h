#pragma once

#include "platform/scene.h"

// The room under the lobby's top bar, on the screen, for the widgets that hang from the top: on a tall screen it is
// lowered as far as the bar grows.
GameObject& UnderTheTopBar(GameObject& screen);
