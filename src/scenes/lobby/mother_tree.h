#pragma once

#include "platform/ui.h"

// The mother tree in the middle of the lobby, alive and swaying, with her name under her. Pressing her is a button.
Button& AddMotherTree(GameObject& screen);
