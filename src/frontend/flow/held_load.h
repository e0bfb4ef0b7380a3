#pragma once

#include "platform/scene.h"
#include "platform/ui/slider.h"

// Holds the load back, activates the panel and shows the progress on the bar. Ends, with the bar full, when the scene
// is ready.
Routine ShowHeldLoad(std::shared_ptr<SceneLoad> load, Ref<GameObject> panel, Ref<Slider> bar);

void ReleaseHeldLoad(SceneLoad& load);
