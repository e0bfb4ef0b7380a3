#pragma once

// The gate between the logo and the game: three lights, and what holds the player up if anything does.
void BuildConnectionScene();
