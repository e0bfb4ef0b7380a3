#pragma once

#include "platform/enum_names.h"

// The game's own two leaderboards. A member's name is the board's root node in the database and its panel's name.
enum class LeaderboardName { HalfGroundLeaderboard = 0, FullGroundLeaderboard = 1 };

constexpr auto MemberNames(LeaderboardName) {
    return NamesFrom(0, "HalfGroundLeaderboard", "FullGroundLeaderboard");
}
