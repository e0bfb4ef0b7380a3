#pragma once

#include <string>

#include "platform/enum_names.h"

// How well a computer profile plays. Only the three lowest levels build, attack and upgrade.
enum class BotLvl { stupidBot, youngBuds, leaf, doubleLeaf, youngTree, tree, ancientTree, motherTree, woods, mystics };
constexpr auto MemberNames(BotLvl) {
    return NamesFrom(0, "stupidBot", "youngBuds", "leaf", "doubleLeaf", "youngTree", "tree", "ancientTree",
                     "motherTree", "woods", "mystics");
}

// One computer profile, as the player meets it.
struct BotPlayer {
    bool botBehaviour = false;  // set whenever it is picked
    std::string botName;        // also its leaderboard row's name
    BotLvl botLvl = BotLvl::stupidBot;
};
