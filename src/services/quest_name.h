/*
 * Lists the quests, whose numbers and names are both used as keys elsewhere.
 */
#pragma once

#include "platform/enum_names.h"

/* The number is the index into GameServices::achievementIdList, and the name is part of preference
   keys and database paths, so renaming a quest loses sight of its saved state. */
enum class QuestName {
    tutorialComplete,
    firstVictory,
    aNewHope,
    unleashTheSpikeeps,
    grow2Trees,
    arrowTreeLover,
    saberTreeLover,
    canonTreeLover,
    manaTreeLover,
    strongMotherTree,
    protector,
    forestGuardian,
    souls,
};
constexpr auto MemberNames(QuestName) {
    return NamesFrom(0, "tutorialComplete", "firstVictory", "aNewHope", "unleashTheSpikeeps", "grow2Trees",
                     "arrowTreeLover", "saberTreeLover", "canonTreeLover", "manaTreeLover", "strongMotherTree",
                     "protector", "forestGuardian", "souls");
}
