#include "frontend/tutorial/focus_mask.h"

void InvertMaskController::FocusOnObject(GameObject* objectToFocus_i) {
    objectToFocus = objectToFocus_i;
    if (objectToFocus_i) parentFocus->gameObject().SetPosition(objectToFocus_i->Position());
    childHidder->gameObject().SetParent(&parentFocus->gameObject());
    childHidder->gameObject().SetPosition(gameObject().Position());
}

void InvertMaskController::UnfocusOnObject() {
    parentFocus->gameObject().SetPosition({0, 0});
    childHidder->gameObject().SetParent(&gameObject());
    childHidder->gameObject().SetPosition(gameObject().Position());
}
