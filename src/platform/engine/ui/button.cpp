/*
 * Raises the click event and gives controls their look. A press fraction moves a little each
 * frame, and the brush is shrunk and darkened by it, after any greying for a control that is not
 * interactable.
 */
#include "platform/ui/button.h"

#include "platform/engine/drawing/painter.h"

namespace {

constexpr Color kDisabledTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color kSunkTint{0.82f, 0.82f, 0.82f, 1};
constexpr float kSunkScale = 0.94f;
constexpr float kSinkSeconds = 0.04f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Control::Modify(Brush& view) const {
    if (interactable) return;
    view.grey = 1;
    view.tint = view.tint * kDisabledTint;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Raise();
}

void Button::OnDisable() {
    // Without this, a button disabled while held would come back still pressed.
    held_ = false;
    sunk_ = 0;
}

void Button::LateUpdate() {
    // The negative duration makes the fraction fall. A frame of 0.01 s adds 0.25 while held and
    // takes about 0.08 after; the clamp lets it land exactly on the 0 that Modify tests for.
    sunk_ = Clamp01(sunk_ + Time::UnscaledDeltaTime() / (held_ && sinks ? kSinkSeconds : -kRiseSeconds));
}

void Button::Modify(Brush& view) const {
    Control::Modify(view);
    if (sunk_ == 0) return;
    const Vec2 centre = gameObject().ToWorld() * Get<RectTransform>()->LocalRect().Centre();
    const float scale = Lerp(1.f, kSunkScale, sunk_);
    // Moving by centre * (1 - scale) keeps the centre still: at x 100 and scale 0.94, 6 + 94 is
    // 100 again.
    view.toScreen = view.toScreen * Affine::Of(centre * (1 - scale), 0, {scale, scale});
    view.tint = view.tint * Lerp(kWhite, kSunkTint, sunk_);
}
