/*
 * Names the platform's achievements and finds their ids in the settings. IdOf turns a member into
 * its own name and looks that name up under "services", so no id stands in the code. A member, its
 * text in MemberNames and the key in the settings must therefore agree.
 */
#pragma once

#include "platform/enum_names.h"
#include "platform/settings.h"

// The achievements of the game-services platform, each named after the setting in services.json that holds its id.
enum class PlatformAchievement {
    tutorialCompleteAchievementId,
    opponentLeftAchievementId,
    tenVictoriesAchievementId,
    twentyFiveVictoriesAchievementId,
    growTreesAchievementId,
    winStreakAchievementId,
    thirtyUpgradesAchievementId,
    lowLifeUpgradeAchievementId,
    sixSaberTreesAchievementId,
    fivePurifyingWellsAchievementId,
    twentyFiveWospersAchievementId,
    thirtyFirebatsAchievementId,
    twentyFiveJadeTigersAchievementId,
    threeHundredWardensAchievementId,
    pollutionSurvivorAchievementId,
};
// Texts are matched to members by position, counting from 0. A member added or moved in the
// enumeration needs the same change here, or it and those after it would look up another
// achievement's id.
constexpr auto MemberNames(PlatformAchievement) {
    return NamesFrom(0, "tutorialCompleteAchievementId", "opponentLeftAchievementId", "tenVictoriesAchievementId",
                     "twentyFiveVictoriesAchievementId", "growTreesAchievementId", "winStreakAchievementId",
                     "thirtyUpgradesAchievementId", "lowLifeUpgradeAchievementId", "sixSaberTreesAchievementId",
                     "fivePurifyingWellsAchievementId", "twentyFiveWospersAchievementId", "thirtyFirebatsAchievementId",
                     "twentyFiveJadeTigersAchievementId", "threeHundredWardensAchievementId",
                     "pollutionSurvivorAchievementId");
}

inline std::string IdOf(PlatformAchievement achievement) {
    return Settings::Text("services", NameOf(achievement));
}
