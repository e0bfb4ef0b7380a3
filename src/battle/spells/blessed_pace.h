#pragma once

#include "platform/pathfinding.h"

// How many blessings speed a walking warden, and the pace it keeps without them.
class BlessedPace : public Component {
public:
    static void Bless(PathAgent& agent, float factor);
    // The last blessing to end gives the warden back exactly the pace it had before the first.
    static void Unbless(PathAgent& agent, float factor);

private:
    int blessings_ = 0;
    float unblessedSpeed_ = 0;
};
