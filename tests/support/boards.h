#pragma once

#include "pilot/driver.h"
#include "services/leaderboards/fb_leaderboard.h"

// The panel of that board in the lobby, also while its dialog is closed.
FBleaderboard& BoardPanel(LeaderboardName board);
// Each shown row as the player reads it, " mine" after the player's own.
std::vector<std::string> ShownRows(LeaderboardName board);
// From the lobby, as a player does.
void OpenBoards(Driver& game);
