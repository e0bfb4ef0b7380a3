#pragma once

#include "support/game.h"

// The JSON of a new player's profile, with `changes` merged in; a null there removes that node.
std::string ProfileWith(const std::string& changes);
// The same for a player who is past the first story levels, and so starts in the lobby.
std::string VeteranWith(const std::string& changes = "{}");

// Presses the chooser's button, unless an earlier launch has.
void ChooseToSignIn(Driver& game);
// Runs until the start-up scenes are left, and gives the scene that the game is in by then.
std::string PassTheGate(Driver& game);
// Both.
std::string SignIn(Driver& game);
