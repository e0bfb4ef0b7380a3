#pragma once

#include "scenes/battle/battle_scene.h"

// The shelf along the bottom, with its panels of tree cards and warden buttons and the button that turns them.
void AddCardBar(BattleScene& battle);

// Gives the row of a further panel.
GameObject& AddCardPanel(const BattleScene& battle, const std::string& name, OpenTowerList::PanelListType type);
// A blank card with its picture, for such a row.
GameObject& AddCard(GameObject& row, std::string name, Sprite picture);
