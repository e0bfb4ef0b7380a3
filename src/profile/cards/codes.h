#pragma once

#include "platform/enum_names.h"

// The members' names are keys in the database and the preferences, so their spelling must never change.

enum class WardenCode { spikeep = 1, steelant, spidone, wospper, ironcroc, firebat, jadetiger, hipporock };
constexpr auto MemberNames(WardenCode) {
    return NamesFrom(1, "spikeep", "steelant", "spidone", "wospper", "ironcroc", "firebat", "jadetiger", "hipporock");
}

// The trees that can be placed.
enum class TreeCode { arrowTree = 1, saberTree, canonTree, manaTree, purifying };
constexpr auto MemberNames(TreeCode) {
    return NamesFrom(1, "arrowTree", "saberTree", "canonTree", "manaTree", "purifying");
}

// The trees whose cards grow between battles.
enum class DTtype { arrowTree, saberTree, canonTree, manaTree };
constexpr auto MemberNames(DTtype) {
    return NamesFrom(0, "arrowTree", "saberTree", "canonTree", "manaTree");
}

enum class AncientType { ancientOfDefense, ancientOfWarden };
constexpr auto MemberNames(AncientType) {
    return NamesFrom(0, "ancientOfDefense", "ancientOfWarden");
}

enum class DeckType { defendingTreeDeck, wardenDeck };
constexpr auto MemberNames(DeckType) {
    return NamesFrom(0, "defendingTreeDeck", "wardenDeck");
}
