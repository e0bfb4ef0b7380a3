#pragma once

#include "scenes/widgets/controls.h"

// A button for one of the links of assets/links.json, by its name there. A link without an address has its button
// hidden.
Button& AddLinkButton(GameObject& parent, const std::string& link, const Place& place);
// How many links have an address.
int LinkCount();
// One for each link.
void AddLinkButtons(GameObject& parent, Vec2 size);
