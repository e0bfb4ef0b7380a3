#pragma once

#include "platform/scene.h"

// The dialogs of the quests and of the shop, which say for now that they are still to come.
GameObject& AddComingDialog(GameObject& screen, const std::string& name, const std::string& icon);
