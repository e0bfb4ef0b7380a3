/*
 * Shows and hides a world panel by moving it, while the object itself stays active.
 * `CanvasIsActivate` follows OpenAt and Close only; ShowUI leaves it alone.
 */
#include "battle/panels/canvas_world.h"

#include "platform/ui/rect_transform.h"

void CanvasWorld::Start() {
    if (hideOnPlay) StartRoutine(HideSoon());
    if (forceShowUI) ButtonShowUI->SetPosition(gameObject().Position() + Vec2{0, 0.5f});
}

Routine CanvasWorld::HideSoon() {
    co_await Seconds(0.15);
    ShowUI(false);
}

void CanvasWorld::ShowUI(bool showState) {
    gameObject().SetPosition(showState ? initPos : kHiddenPosition);
    // Overrides the world position set just above, since here `initPos` is measured from the
    // anchor.
    if (showState && anchoredUI) Get<RectTransform>()->SetAnchoredPosition(initPos);
}

void CanvasWorld::OpenAt(Vec2 position) {
    gameObject().SetPosition(position);
    CanvasIsActivate = true;
}

void CanvasWorld::Close() {
    ShowUI(false);
    CanvasIsActivate = false;
}
