#pragma once

#include "wire/data_node.h"

// What the current engine's backend holds under the player's node. It is read on a link of its own, so it shows also
// while the game's is down, and no frame passes. Throws `DriverError`.
DataNode StoredProfile();
