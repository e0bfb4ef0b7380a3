#pragma once

// The story's world map: a trail through the forest with a stop for each level of both series, from the lobby.
void BuildWorldMapScene();
