/*
 * Reads the timings, the bonus life and the waves of the defence mode, each wave through the
 * ReadWave that story levels use too.
 */
#include "scenes/balance/defence_wave_set.h"

#include "scenes/balance/checked.h"
#include "scenes/balance/story_waves.h"

DefenceWaveSet::DefenceWaveSet() {
    const JsonAsset file = JsonAsset::Load("balance/defence_waves.json");
    file.AllowOnly({"firstWaveSeconds", "waveCooldown", "bonusLifePerRound", "waves"});
    firstWaveSeconds = WholeNumber(file.At("firstWaveSeconds"), 0);
    waveCooldown = WholeNumber(file.At("waveCooldown"), 1);
    bonusLifePerRound = WholeNumber(file.At("bonusLifePerRound"), 0);
    // The number is taken before the wave is added: the first gets 0 + 1 = 1.
    for (const JsonAsset& wave : file.At("waves").Items())
        waves.push_back(ReadWave(wave, static_cast<int>(waves.size()) + 1));
    if (waves.empty()) file.At("waves").Fail("must hold at least one wave");
}
