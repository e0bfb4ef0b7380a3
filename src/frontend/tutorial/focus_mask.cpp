#include "frontend/tutorial/focus_mask.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace {

// The middle of what is focused: of its rectangle when it has one, wherever its pivot lies.
Vec2 MiddleOf(const GameObject& object) {
    const RectTransform* rect = object.Get<RectTransform>();
    return rect ? object.ToWorld() * rect->LocalRect().Centre() : object.Position();
}

// Wide enough for the whole of what is focused, and never smaller than the hole was made.
void Fit(RectTransform& hole, Vec2 least, const GameObject* object) {
    const RectTransform* rect = object ? object->Get<RectTransform>() : nullptr;
    constexpr float kMargin = 1.25f;
    const Vec2 wanted = rect ? rect->Size() * kMargin : least;
    hole.SetSize({std::max(least.x, wanted.x), std::max(least.y, wanted.y)});
}

}  // namespace

void InvertMaskController::FocusOnObject(GameObject* objectToFocus_i) {
    objectToFocus = objectToFocus_i;
    if (RectTransform* hole = parentFocus->gameObject().Get<RectTransform>()) {
        if (leastHole_.x == 0) leastHole_ = hole->Size();
        Fit(*hole, leastHole_, objectToFocus_i);
    }
    if (objectToFocus_i) parentFocus->gameObject().SetPosition(MiddleOf(*objectToFocus_i));
    childHidder->gameObject().SetParent(&parentFocus->gameObject());
    childHidder->gameObject().SetPosition(gameObject().Position());
}

void InvertMaskController::UnfocusOnObject() {
    parentFocus->gameObject().SetPosition({0, 0});
    childHidder->gameObject().SetParent(&gameObject());
    childHidder->gameObject().SetPosition(gameObject().Position());
}
