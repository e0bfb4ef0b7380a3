#pragma once

#include "platform/scene.h"

// Holds a tree still for as long as at least one freeze lasts on it.
class Frost : public Component {
public:
    static void Freeze(GameObject& tree);
    // The last freeze to end lets the tree shoot again, unless the battle is over.
    static void Thaw(GameObject& tree);

private:
    int freezes_ = 0;
};
