#pragma once

#include "platform/scene.h"

// The objects that live for the whole run. When the start scene comes round again, those made in excess remove
// themselves.
void MakeSingletons(GameObject& signInChooser);
