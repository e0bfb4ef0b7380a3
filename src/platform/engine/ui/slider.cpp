#include "platform/ui/slider.h"

#include "platform/graphics/camera.h"

void Slider::SetValue(float value) {
    if (std::exchange(value_, Clamp01(value)) == Clamp01(value)) return;
    Show();
    onValueChanged.Raise(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable || !handle) return;
    const Rect track = Get<RectTransform>()->LocalRect().Grown({-handle->Size().x / 2, 0});
    const Vec2 point = gameObject().ToWorld().Inverse() * Screen::ToWorld(event.position);
    if (track.Size().x > 0) SetValue((point.x - track.min.x) / track.Size().x);
}

void Slider::Show() {
    if (fill) fill->fillAmount = value_;
    if (!handle) return;
    // With its pivot at the same fraction as its anchor, the handle stays within the track at both ends.
    const Vec2 along{value_, 0.5f};
    handle->SetAnchors(along, along);
    handle->SetPivot(along);
}
