#pragma once

#include "platform/pathfinding.h"

// Holds the obstacle layers of the first path graph at the scene's choice.
class getMask : public Component {
public:
    LayerMask mask;

private:
    void Update() override { Pathfinding::Graph(0).obstacles = mask; }
};
