/*
 * Hands its own object to the shared rise, which finally destroys it, this component included.
 */
#include "frontend/text/sys_auto_shade.h"

#include "frontend/text/floating_message.h"

namespace {
constexpr float kWorldRise = 0.5f;
}

void SysAutoShade::Start() {
    StartRoutine(FloatingMessage::Rise(gameObject(), kWorldRise));
    FloatingMessage::ShowImage(gameObject());
}
