#pragma once

#include "platform/scene.h"

// The super-soul advertisement on the lobby's right, with the bonus it pays or the time until it comes back.
void AddSuperAd(GameObject& screen);
// Under the hearts: an advertisement for the next heart, there while one is missing.
void AddHeartAd(GameObject& screen);
