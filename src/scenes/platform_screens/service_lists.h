#pragma once

#include "platform/scene.h"

// Each opens when the platform is asked for it, and loads its rows afresh.
void AddAchievementsScreen(GameObject& screen);
void AddScoresScreen(GameObject& screen);
