#pragma once

#include "platform/scene.h"

// The lobby's way to everything but battle: a row of large buttons along the bottom, each with its icon and name.
// `OpenShortcut` turns the button of that name, once made, into the opener of a panel.
GameObject& AddBottomBar(GameObject& screen);
void OpenWithShortcut(GameObject& bar, const std::string& shortcut, GameObject& panel);
