#pragma once

#include <vector>

#include "platform/ref.h"
#include "profile/cards/codes.h"

class Evolve;
class EvolveWarden;

// Row [L] of a table is the growth from level L to L + 1, so a card's top level is the number of rows. The bonus that
// a level gives is the level registry's, which battles read too.

struct TypeToUpgrade {
    DTtype defendingTreeType{};
    int lvl = 0;  // a label for whoever writes the table
    int soulsCost = 0;
    float evolveHours = 0;
    int ancientTreeLvl = 0;  // of the ancient of defense
};

struct WardenToUpgrade {
    int lvl = 0;
    int soulsCost = 0;
    float evolveHours = 0;
    int ancientTreeLvl = 0;  // of the ancient of warden
};

// The mother tree starts at level 1, so its row 0 is never grown through.
struct MotherLvl {
    int lvl = 0;
    int soulsCost = 0;
    int evolveHours = 0;
    int treeNumb = 0;  // trees that the player must own
};

// An ancient starts at level 1; the cards of row [i] are in the nest while its level is above i.
struct AncientLvlEvol {
    AncientType ancientType{};
    int lvl = 0;
    int soulsCost = 0;
    int evolveHours = 0;
    int motherTreeLvl = 0;
    std::vector<Ref<Evolve>> dTToUnlock;
    std::vector<Ref<EvolveWarden>> wardenToUnlock;
};

// A tree or warden card's duration, as the stored times always were: in single precision.
inline std::int64_t CardGrowthMs(float hours) {
    return static_cast<std::int64_t>(hours * 60.f * 60.f * 1000.f);
}
inline std::int64_t WholeHoursMs(int hours) {
    return std::int64_t{hours} * 3'600'000;
}
