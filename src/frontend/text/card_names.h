#pragma once

#include <string>
#include <string_view>

#include "profile/cards/item_data.h"

// What the tree cards and their attacks are called in the player's language. The cards' data names them in English, as
// the logs and the analytics do.
std::string TreeName(const ItemData& tree);           // the key "<tree code>Name_id"
std::string AttackName(std::string_view attackType);  // the key "attack<attack type>_id"
