#pragma once

#include "scenes/widgets/controls.h"

// The nest: the tree and warden cards that grow between battles, the ancients and the mother tree, and both decks.
// Gives the panel's root, inactive; the cards go on growing while it is closed.
GameObject& AddNest(GameObject& screen);
// A button that opens it, drawn with the lobby's battle button under every panel.
Button& AddNestButton(GameObject& parent, GameObject& nest, const Place& place);
