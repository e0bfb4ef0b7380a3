#pragma once

// The player's home between battles.
void BuildLobbyScene();
