#pragma once

// The game-services platform's own screens, over every scene for the whole run: the name prompt of a first sign-in,
// the achievements and the leaderboard. Made only once.
void MakePlatformScreens();
