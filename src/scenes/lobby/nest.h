#pragma once

#include "platform/scene.h"

// The nest: the tree and warden cards that grow between battles, the ancients and the mother tree, and both decks.
// Gives the panel's root, inactive; the cards go on growing while it is closed. The mother tree's panel opens with
// `OpenMotherTreePanel` (progression/growth/evolve_mother.h), from the nest or from the lobby.
GameObject& AddNest(GameObject& screen);
