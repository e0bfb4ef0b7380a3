#pragma once

#include "platform/scene.h"

// What the two kinds of floating message share.
namespace FloatingMessage {

// Lifts the message by `height`, in anchored units if it has a rectangle and else in the world's, then destroys it.
Routine Rise(Ref<GameObject> message, float height);
// Enables the first image on or below the object, if there is one.
void ShowImage(GameObject& object);

}  // namespace FloatingMessage
