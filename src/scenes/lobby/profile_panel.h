#pragma once

#include "platform/scene.h"

// The bar along the lobby's top, with the player's badge and currencies, and the profile that the badge opens.
void AddProfilePanel(GameObject& screen);
