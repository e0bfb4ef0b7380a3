#pragma once

#include "battle/player_info.h"

// The battle that one of the computer's behaviours was started for: the behaviour plays only while that battle goes
// on, so it stays idle in the lobby, after the end and in a later battle until it is started again.
class BotBattle {
public:
    // Tells whether the battle is another than the one it was started for last.
    bool Begin() {
        PlayerInfo* current = PlayerInfo::playerInfo.Get();
        const bool fresh = battle_.Get() != current;
        battle_ = current;
        return fresh;
    }
    bool OnGoing() const {
        const PlayerInfo* battle = battle_;
        return battle && battle == PlayerInfo::playerInfo.Get() && !battle->battleEnded;
    }

private:
    Ref<PlayerInfo> battle_;
};
