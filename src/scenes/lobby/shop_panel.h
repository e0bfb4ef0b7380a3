#pragma once

#include "platform/scene.h"

// The shop: seeds and drops of eternity for souls, and the store's packs, with the confirmation of every sale.
GameObject& AddShopPanel(GameObject& screen);
