#pragma once

#include "profile/cards/item_data.h"

// The square that a tree takes up, over four cells of its grid.
inline constexpr Vec2 kTreeCollider{0.56f, 0.56f};

// Gives a card its tree, its missiles and impacts, and their sounds. The card must stay where it is.
void DressTree(ItemData& card);

// A cell of a build grid or of a footprint, on that physics layer.
Template CellTemplate(int layer);
