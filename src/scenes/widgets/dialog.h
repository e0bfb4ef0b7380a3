#pragma once

#include "scenes/widgets/controls.h"

// A sheet of parchment under a title ribbon, over a shade that keeps the pointer from what lies behind. It pops up
// whenever its root is activated.
struct Dialog {
    GameObject& root;
    GameObject& sheet;
    GameObject& body;  // the room inside the frame and under the ribbon

    // The button in the corner, named "Close" and the dialog's name. It deactivates the root.
    Button& AddCloseButton() const;
};

Dialog AddDialog(GameObject& parent, std::string name, const Words& title, Vec2 size);
