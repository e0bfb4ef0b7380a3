#pragma once

#include "platform/scene.h"

// The daily gift in the lobby's upper left corner, shown once its day has come, and the chest it opens.
void AddDailyGift(GameObject& screen);
