#pragma once

#include "platform/scene.h"

// The five-star track under the lobby's top bar, and the panel that presents the last battle when the lobby loads
// after one, with its bonus and its battle-reward advertisement.
void AddResultPanel(GameObject& screen);
