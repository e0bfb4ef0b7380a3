#pragma once

#include <optional>

#include "battle/waves/ennemy_wave_manager.h"
#include "opponent/bot_player.h"

// One story level's battle, as the designer tunes it.
struct StoryLevel {
    int waveCooldown = 0;  // seconds before each wave
    int lives = 0;         // of the player's base
    float startSparthen = 0;
    std::vector<EnnemyWaveManager> waves;
    std::optional<BotLvl> rival;  // a level against the computer instead of waves
    float rivalSparthen = 0;      // the computer's start and income
};

class JsonAsset;

// One wave of wardens as a list of {"warden", "count"}, checked; `number` is its label.
EnnemyWaveManager ReadWave(const JsonAsset& wave, int number);

// The story levels of assets/balance, checked as they are read.
struct StoryWaves {
    // The current engine's; they last as long as it does.
    static const StoryWaves& Get() { return PerEngine<StoryWaves>(); }

    StoryWaves();

    std::vector<StoryLevel> levels;      // level N at N - 1
    std::vector<StoryLevel> halfLevels;  // of the half-ground series, likewise
    const std::vector<StoryLevel>& Series(bool half) const { return half ? halfLevels : levels; }
};
