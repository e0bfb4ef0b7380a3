#pragma once

#include "platform/ui.h"

// The dark layer of the focus mask: drawn everywhere but inside the hole that masks it.
class CutouMaskUI : public Image {
public:
    CutouMaskUI() { material.stencilComp = Material::kStencilNotEqual; }
};

// A dark layer over the screen with a hole, moved onto what the player is to look at.
class InvertMaskController : public Component {
public:
    Ref<Image> parentFocus;        // the hole, with a `Mask`
    Ref<CutouMaskUI> childHidder;  // the dark layer
    Ref<GameObject> objectToFocus;

    void ObjectToFocus(GameObject* object) { objectToFocus = object; }
    // The hole moves onto the object; the dark layer stays where it is on screen.
    void FocusOnObject(GameObject* objectToFocus_i);
    void UnfocusOnObject();

private:
    Vec2 leastHole_;  // the hole's size as it was made
};
