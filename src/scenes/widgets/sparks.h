#pragma once

#include "scenes/widgets/basics.h"

// A burst of sparks that fade from white through `color`, on a child of `parent`, waiting to be played.
ParticleSystem& AddSparkBurst(GameObject& parent, Vec2 at = {}, Color color = Theme::kGold, int sparks = 18);
