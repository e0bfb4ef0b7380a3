#pragma once

#include "battle/player_info.h"

// The battle that one of the computer's behaviours was started for: the behaviour plays only while that battle goes
// on, so it stays idle in the lobby, after the end and in a later battle until it is started again.
class BotBattle {
public:
    void Begin() { battle_ = PlayerInfo::playerInfo.Get(); }
    bool OnGoing() const {
        const PlayerInfo* battle = battle_;
        return battle && battle == PlayerInfo::playerInfo.Get() && !battle->battleEnded;
    }

private:
    Ref<PlayerInfo> battle_;
};
