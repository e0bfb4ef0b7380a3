/*
 * Reads the battles of the story, where a level is either a series of waves or a duel with a
 * rival. ReadWave turns a list of wardens into a wave and serves the defence mode as well;
 * ReadStoryWave adds the optional delay. The waves point to cards in CardSet, which is loaded on
 * first use here.
 */
#include "scenes/balance/story_waves.h"

#include "profile/player_data.h"
#include "scenes/balance/card_set.h"
#include "scenes/balance/checked.h"

EnnemyWaveManager ReadWave(const JsonAsset& wave, int number) {
    EnnemyWaveManager read{.waveNumb = number};
    const auto entries = wave.Items();
    if (entries.empty()) wave.Fail("must name at least one warden");
    for (const JsonAsset& entry : entries) {
        entry.AllowOnly({"warden", "count"});
        // The wave keeps the address of the card, not a copy, so the CardSet must outlive it.
        // ennemyData[i] and numbOfSpawn[i] belong together and must grow in step.
        read.ennemyData.push_back(&CardSet::Get().wardens.at(Member<WardenCode>(entry.At("warden"))));
        // A count of 0 is accepted, although the wave must still name a warden.
        read.numbOfSpawn.push_back(WholeNumber(entry.At("count"), 0));
    }
    return read;
}

namespace {

// A wave is its list of wardens, or {"after": seconds since the wave before, "wardens": that list}.
EnnemyWaveManager ReadStoryWave(const JsonAsset& wave, int number) {
    if (!wave.IsObject()) return ReadWave(wave, number);
    wave.AllowOnly({"after", "wardens"});
    EnnemyWaveManager read = ReadWave(wave.At("wardens"), number);
    // At least 1 second. A wave written as a plain list leaves `after` at its default.
    read.after = WholeNumber(wave.At("after"), 1);
    return read;
}

StoryLevel ReadLevel(const JsonAsset& level) {
    level.AllowOnly({"waveCooldown", "lives", "startSparthen", "waves", "rival", "rivalSparthen"});
    StoryLevel read{.lives = WholeNumber(level.At("lives"), 1),
                    .startSparthen = static_cast<float>(WholeNumber(level.At("startSparthen"), 0))};
    if (const auto rival = level.Find("rival")) {
        read.rival = Member<BotLvl>(*rival);
        read.rivalSparthen = static_cast<float>(WholeNumber(level.At("rivalSparthen"), 1));
        // A duel ends here. Waves or a cooldown given beside a rival are accepted by the list of
        // names above but not read.
        return read;
    }
    read.waveCooldown = WholeNumber(level.At("waveCooldown"), 1);
    const auto waves = level.At("waves").Items();
    if (waves.empty()) level.At("waves").Fail("must hold at least one wave");
    for (const JsonAsset& wave : waves)
        read.waves.push_back(ReadStoryWave(wave, static_cast<int>(read.waves.size()) + 1));
    return read;
}

}  // namespace

StoryWaves::StoryWaves() {
    const JsonAsset file = JsonAsset::Load("balance/story_waves.json");
    file.AllowOnly({"levels", "halfLevels"});
    for (const JsonAsset& level : file.At("levels").Items()) levels.push_back(ReadLevel(level));
    if (levels.empty()) file.At("levels").Fail("must hold at least one level");
    if (const auto half = file.Find("halfLevels")) {
        for (const JsonAsset& level : half->Items()) halfLevels.push_back(ReadLevel(level));
        // The half series may be left out or be shorter than kHalfStoryLevels, but not longer.
        if (halfLevels.size() > PlayerDATA::kHalfStoryLevels) half->Fail("holds more levels than the series has");
    }
}
