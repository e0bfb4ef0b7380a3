#include "services/war_achievement.h"

#include "battle/base/zivozud_life.h"
#include "services/game_services.h"
#include "services/platform_achievement.h"

namespace {

constexpr int kWospers = 25;
constexpr int kFirebats = 30;
constexpr int kJadeTigers = 25;
constexpr int kWardens = 300;
constexpr int kSaberTrees = 6;
constexpr int kPurifyingWells = 5;
constexpr int kUpgrades = 30;
constexpr float kLowLife = 7;
constexpr float kCleanBattle = 0.3f;

void Report(PlatformAchievement achievement) {
    GameServices::UnlockPlatformAchievement(IdOf(achievement));
}

// Counts one more and reports the achievement, if any, once the count has reached its threshold.
struct Tally {
    int WarAchievement::*counter;
    std::optional<QuestName> quest;
    std::optional<std::pair<int, PlatformAchievement>> achievement;
};

void Count(WarAchievement& war, const Tally& tally) {
    const int count = ++(war.*tally.counter);
    if (tally.quest) GameServices::gameServices->IncrementVorlStepsAchievement(*tally.quest, 1);
    if (tally.achievement && count >= tally.achievement->first) Report(tally.achievement->second);
}

struct WardenTally {
    Tally tally;
    const char* analyticsName;
};

// By warden code, from 1.
const WardenTally kWardenTallies[] = {
    {{&WarAchievement::spikeepsCount, QuestName::unleashTheSpikeeps, {}}, "spikeeps"},
    {{&WarAchievement::antCount, {}, {}}, "steelants"},
    {{&WarAchievement::spidone, {}, {}}, "spidone"},
    {{&WarAchievement::wosper, {}, {{kWospers, PlatformAchievement::twentyFiveWospersAchievementId}}}, "wosper"},
    {{&WarAchievement::ironcroc, {}, {}}, "ironcroc"},
    {{&WarAchievement::firebat, {}, {{kFirebats, PlatformAchievement::thirtyFirebatsAchievementId}}}, "firebat"},
    {{&WarAchievement::jadetiger, {}, {{kJadeTigers, PlatformAchievement::twentyFiveJadeTigersAchievementId}}},
     "jadetiger"},
    {{&WarAchievement::hipporock, {}, {}}, "hipporock"},
};

// By tree code, from 1.
const Tally kTreeTallies[] = {
    {&WarAchievement::arrowTree, QuestName::arrowTreeLover, {}},
    {&WarAchievement::saberTree,
     QuestName::saberTreeLover,
     {{kSaberTrees, PlatformAchievement::sixSaberTreesAchievementId}}},
    {&WarAchievement::canonTree, QuestName::canonTreeLover, {}},
    {&WarAchievement::manaTree, QuestName::manaTreeLover, {}},
    {&WarAchievement::purifyingWell, {}, {{kPurifyingWells, PlatformAchievement::fivePurifyingWellsAchievementId}}},
};

template <class Entry, std::size_t size>
const Entry* ByCode(const Entry (&table)[size], int code) {
    return code >= 1 && code <= static_cast<int>(size) ? &table[code - 1] : nullptr;
}

}  // namespace

void WarAchievement::AddToWardenCount(int wardenType_i) {
    ++totalSend;
    if (const WardenTally* warden = ByCode(kWardenTallies, wardenType_i)) {
        Count(*this, warden->tally);
        GameServices::EventNumbWardenUsed(warden->analyticsName);
    }
    if (totalSend >= kWardens) Report(PlatformAchievement::threeHundredWardensAchievementId);
}

void WarAchievement::AddToTrees(int treeType_i) {
    if (const Tally* tree = ByCode(kTreeTallies, treeType_i)) Count(*this, *tree);
}

void WarAchievement::UpgradeCounter() {
    if (++upgradeCount >= kUpgrades) Report(PlatformAchievement::thirtyUpgradesAchievementId);
    if (life <= kLowLife) Report(PlatformAchievement::lowLifeUpgradeAchievementId);
}

void WarAchievement::PollutionSurvivor() {
    if (pollPercentage <= kCleanBattle) Report(PlatformAchievement::pollutionSurvivorAchievementId);
}

void WarAchievement::GetZivozudLife() {
    if (zivozudLife) life = zivozudLife->ennemyCurrentHealth;
}
