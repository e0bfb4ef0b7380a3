#pragma once

// What the parts of MultiSpawn share: its limits, and how it walks its lists.

#include <functional>
#include <string>
#include <vector>

#include "battle/wardens/life_system.h"
#include "multiplayer/events/warden_list.h"
#include "profile/cards/codes.h"

namespace multi_spawn {

using Rooms::Caching;
using Rooms::Receivers;

inline constexpr int kWardenCodes = 8;
inline constexpr int kTreeCodes = 5;
inline constexpr int kLowestOffset = -4, kHighestOffset = 3;
inline constexpr int kLargestByte = 255;
inline constexpr int kLargestLevel = 2;
inline constexpr int kNoWarden = 0;     // an id that no warden has
inline constexpr float kFarthest = 50;  // world units: no point of a battle lies farther from a ground's origin

inline bool IsSide(int owner) {
    return owner == 1 || owner == 2;
}

inline std::string KindForLog(int code) {
    return code == 1 ? "spikeeps" : NameOf(static_cast<WardenCode>(code));
}

template <class Entry, class Match>
void ForEachListed(std::vector<Entry>& list, Match match, const std::function<void(Entry&)>& act) {
    // An action may add to the list, so the entries are taken by index.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (match(list[index])) act(list[index]);
    }
}

inline LifeSystem* LifeOf(const WardenList& entry) {
    return entry.warden ? entry.warden->GetInChildren<LifeSystem>() : nullptr;
}

}  // namespace multi_spawn
