#pragma once

#include "battle/waves/ennemy_wave_manager.h"
#include "platform/per_engine.h"

// The waves of the defence mode, as the designer tunes them. After the last the first comes again, tougher.
struct DefenceWaveSet {
    static const DefenceWaveSet& Get() { return PerEngine<DefenceWaveSet>(); }

    DefenceWaveSet();

    int firstWaveSeconds = 0;
    int waveCooldown = 0;
    int bonusLifePerRound = 0;
    std::vector<EnnemyWaveManager> waves;
};
