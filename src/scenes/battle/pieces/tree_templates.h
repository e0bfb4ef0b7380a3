#pragma once

#include "profile/cards/item_data.h"

// Gives a card its tree, its missiles and impacts, and their sounds. The card must stay where it is.
void DressTree(ItemData& card);

// A cell of a build grid or of a footprint, on that physics layer.
Template CellTemplate(int layer);
