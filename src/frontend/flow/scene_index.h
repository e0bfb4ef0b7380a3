#pragma once

// The scenes that the game loads by their build index.
inline constexpr int kStartScene = 0;
inline constexpr int kConnectionScene = 1;
inline constexpr int kStoryScene = 2;
inline constexpr int kWorldMapScene = 3;
inline constexpr int kLobbyScene = 6;
