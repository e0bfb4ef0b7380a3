#pragma once

#include "platform/scene.h"

// Asks for a display name for as long as the platform wants one.
void AddNamePrompt(GameObject& screen);
