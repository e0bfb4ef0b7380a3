#pragma once

#include "battle/base/zivozud_life.h"
#include "battle/grid/grid_vorl.h"
#include "battle/player_info.h"

// One side's ground. In its own coordinates the entry is at the top and the base at the bottom; the other side's is
// turned by 180°.
struct Ground {
    Ref<GameObject> root;
    Ref<GridVorl> grid;
    Ref<GameObject> entry;
    Ref<GameObject> trees;
    Ref<GameObject> wardens;  // those that its owner sends
    Ref<ZivozudLife> base;
};

enum class Seat { mine, theirs };

// The local side's ground also gets the tree placer and the path probe.
Ground MakeGround(GroundType type, Seat seat, int ownerId, int lives);
// The land that both grounds lie in.
void MakeLandscape(GroundType type);
