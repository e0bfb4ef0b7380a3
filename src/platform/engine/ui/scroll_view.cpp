/*
 * Moves the content by drag, wheel and momentum. A drag sets the position directly while
 * LateUpdate measures its speed; when no drag is on, LateUpdate coasts on that speed and springs
 * back from beyond the edges. All three ways use Overshoot to find how far a position lies outside
 * its limits.
 */
#include "platform/ui/scroll_view.h"

#include "platform/graphics/camera.h"

namespace {

// Rates are per second; lengths are canvas units.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kVelocityTrackingRate = 25;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kOvershootGive = 0.35f;
constexpr float kWheelStep = 110;

}  // namespace

Vec2 ScrollView::LocalPoint(Vec2 screenPoint) const {
    return gameObject().ToWorld().Inverse() * Screen::ToWorld(screenPoint);
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect view = Get<RectTransform>()->LocalRect();
    // Where the content would stand with an anchored position of 0, so that the limits below are
    // anchored positions too.
    const Vec2 restingPivot = content->gameObject().LocalPosition() - content->AnchoredPosition();
    const Vec2 low = view.max - (restingPivot + content->LocalRect().max);
    const Vec2 high = view.min - (restingPivot + content->LocalRect().min);
    // With a view from 0 to 100 and content from 0 to 300 at rest, low is -200 and high 0. Content
    // only 60 long gives 40 and 0; including 0 in the range keeps the bounds in order and holds it
    // at rest.
    const Vec2 within{std::clamp(position.x, std::min(low.x, 0.f), std::max(high.x, 0.f)),
                      std::clamp(position.y, std::min(low.y, 0.f), std::max(high.y, 0.f))};
    return (position - within) * Axes();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!Running() || !content) return;
    dragging_ = true;
    velocity_ = {};
    lastPosition_ = content->AnchoredPosition();
    // Keeping the distance from pointer to content stops the content from jumping under the
    // pointer.
    grip_ = LocalPoint(event.position) - lastPosition_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const Vec2 position = content->AnchoredPosition();
    const Vec2 wanted = position + (LocalPoint(event.position) - grip_ - position) * Axes();
    // A pull 100 past the edge shows as 35. It is worked out from the pointer rather than the last
    // position, so the resistance does not build up from event to event.
    content->SetAnchoredPosition(wanted - Overshoot(wanted) * (1 - kOvershootGive));
}

void ScrollView::OnWheel(float notches) {
    if (!content) return;
    velocity_ = {};
    // A view that scrolls both ways takes the wheel vertically.
    const Vec2 wanted = content->AnchoredPosition() + (vertical ? Vec2{0, -1} : Axes()) * (notches * kWheelStep);
    content->SetAnchoredPosition(wanted - Overshoot(wanted));
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    // A frame of no length would divide by zero below.
    if (!content || seconds == 0) return;
    Vec2 position = content->AnchoredPosition();
    if (dragging_) {
        const Vec2 speed = (position - std::exchange(lastPosition_, position)) / seconds;
        // Blending evens out jerky input: a frame of 0.01 s takes a quarter of the new speed, and
        // one of 0.04 s or longer takes it whole.
        velocity_ = Lerp(velocity_, speed, kVelocityTrackingRate * seconds);
        return;
    }
    position += velocity_ * seconds;
    const Vec2 overshoot = Overshoot(position);
    const float spring = std::exp(-kSpringRate * seconds);
    // Exponential factors decay alike over a second at any frame rate. Past the edge the squared
    // spring brakes far harder than friction.
    velocity_ = velocity_ * (overshoot == Vec2{} ? std::exp(-kFrictionRate * seconds) : spring * spring);
    if (velocity_.Length() < kRestSpeed) velocity_ = {};
    // In 0.1 s the spring takes back about three quarters of the overshoot; the last half unit
    // goes at once, as the decay would never quite end.
    position -= overshoot * (overshoot.Length() < kRestDistance ? 1 : 1 - spring);
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}
