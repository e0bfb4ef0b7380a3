#pragma once

#include "platform/ui.h"

// Covers the screen while a scene loads, with a progress bar below it. Inactive until then.
Image& AddLoadingPanel(GameObject& screen);
