#pragma once

#include "battle/player_info.h"

// A battle of the room's two players, one of whom may be the computer. Each client builds its own seat's ground at
// the bottom; the set-up then names both sides over the network.
// The trees play through the room's events, or in the remote-call mode, which nothing in the lobby chooses.
enum class NetworkMode { roomEvent, remoteCall };

void BuildOnlineBattle(GroundType ground, NetworkMode mode = NetworkMode::roomEvent);
