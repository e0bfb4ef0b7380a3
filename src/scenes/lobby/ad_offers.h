#pragma once

#include "platform/scene.h"

// The super-soul advertisement on the lobby's right, with the bonus it pays or the time until it comes back.
void AddSuperAd(GameObject& screen);
// Down the lobby's left, under the gift: advertisements for a seed, a drop of eternity, and souls by the player's
// level.
void AddCurrencyAds(GameObject& screen);
// Under the hearts: an advertisement for the next heart, there while one is missing.
void AddHeartAd(GameObject& screen);
