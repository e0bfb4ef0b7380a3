/*
 * Builds tweens out of a getter, a setter and a goal, and hands them to the engine's one runner,
 * which calls them with a fraction each frame. A Tween is only a weak handle on the state that the
 * runner owns, so it may be copied freely and outlive the tween. Settings made through it in the
 * frame of its creation count from the start, since the runner first shows a tween in a later
 * frame.
 */
#include "platform/tween.h"

#include <optional>

#include "platform/engine/animation/tween_runner.h"
#include "platform/per_engine.h"

namespace {

// `get` and `set` take the target first, so members will do.
template <class Target, class Value>
Tween Glide(Target& target, auto get, auto set, Value goal, float seconds) {
    // The start value is read at the first showing, not at creation, so a delayed tween sets out
    // from wherever the target is by then. Holding the target by reference relies on the runner
    // not calling this once the target is gone.
    auto show = [&target, get, set, goal, from = std::optional<Value>()](float fraction) mutable {
        if (!from) from = std::invoke(get, target);
        std::invoke(set, target, Blend(*from, goal, fraction));
    };
    return PerEngine<TweenRunner>().Start(target, seconds, show);
}

template <class Target>
Tween GlideAlong(Axis axis, Target& target, auto get, auto set, float goal, float seconds) {
    const auto part = axis == Axis::x ? &Vec2::x : &Vec2::y;
    const auto getPart = [=](Target& it) { return (it.*get)().*part; };
    const auto setPart = [=](Target& it, float value) {
        // The whole vector is read anew each time and only one part replaced, so separate tweens
        // can move x and y of the same target at once.
        Vec2 whole = (it.*get)();
        whole.*part = value;
        (it.*set)(whole);
    };
    return Glide(target, getPart, setPart, goal, seconds);
}

}  // namespace

Tween Tween::Move(Ref<GameObject> target, Vec2 goal, float seconds) {
    return Glide(*target, &GameObject::Position, &GameObject::SetPosition, goal, seconds);
}

Tween Tween::Move(Ref<GameObject> target, Axis axis, float goal, float seconds) {
    return GlideAlong(axis, *target, &GameObject::Position, &GameObject::SetPosition, goal, seconds);
}

Tween Tween::MoveLocal(Ref<GameObject> target, Vec2 goal, float seconds) {
    return Glide(*target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, goal, seconds);
}

Tween Tween::MoveLocal(Ref<GameObject> target, Axis axis, float goal, float seconds) {
    return GlideAlong(axis, *target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, goal, seconds);
}

Tween Tween::MoveAnchored(Ref<RectTransform> target, Vec2 goal, float seconds) {
    return Glide(*target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, goal, seconds);
}

Tween Tween::MoveAnchored(Ref<RectTransform> target, Axis axis, float goal, float seconds) {
    return GlideAlong(axis, *target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, goal,
                      seconds);
}

Tween Tween::Scale(Ref<GameObject> target, float goal, float seconds) {
    return Scale(target, Vec2{goal, goal}, seconds);
}

Tween Tween::Scale(Ref<GameObject> target, Vec2 goal, float seconds) {
    return Glide(*target, &GameObject::LocalScale, &GameObject::SetLocalScale, goal, seconds);
}

Tween Tween::Scale(Ref<GameObject> target, Axis axis, float goal, float seconds) {
    return GlideAlong(axis, *target, &GameObject::LocalScale, &GameObject::SetLocalScale, goal, seconds);
}

// Degrees are blended as plain numbers, with no search here for the shorter way round.
Tween Tween::Rotate(Ref<GameObject> target, float degrees, float seconds) {
    return Glide(*target, &GameObject::LocalRotation, &GameObject::SetLocalRotation, degrees, seconds);
}

Tween Tween::Yaw(Ref<GameObject> target, float degrees, float seconds) {
    return Glide(*target, &GameObject::Yaw, &GameObject::SetYaw, degrees, seconds);
}

Tween Tween::Tint(Ref<Drawable> target, Color goal, float seconds) {
    // A pointer to a data member serves std::invoke for reading, but cannot assign, hence a setter
    // of its own.
    const auto set = [](Drawable& it, Color color) { it.color = color; };
    return Glide(*target, &Drawable::color, set, goal, seconds);
}

Tween Tween::MaterialFloat(Ref<Drawable> target, std::string name, float goal, float seconds) {
    // Both functions keep their own copy of the name, as they are called long after this one has
    // returned.
    const auto get = [name](Drawable& it) { return it.material.GetFloat(name); };
    const auto set = [name](Drawable& it, float value) { it.material.SetFloat(name, value); };
    return Glide(*target, get, set, goal, seconds);
}

// Nothing is read from the owner or written to it; it only bounds the tween's life.
Tween Tween::Float(Ref<Object> owner, float from, float goal, float seconds, std::function<void(float)> show) {
    return PerEngine<TweenRunner>().Start(*owner, seconds, [=](float fraction) { show(Blend(from, goal, fraction)); });
}

void Tween::KillAll(const Object* target) {
    PerEngine<TweenRunner>().KillAll(target);
}

Tween Tween::WithEase(Ease ease) const {
    // Once the runner has dropped the tween the lock fails, and this, like the other settings,
    // does nothing.
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::WithLoops(int count, Looping looping) const {
    if (const auto state = state_.lock()) {
        state->loops = count;
        state->looping = looping;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // Replaces any callback set before, so a tween has one at most.
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const {
    // The weak reference is tested when the tween completes, so the callback is skipped if its
    // owner has been destroyed by then.
    return OnComplete([alive = Ref<const Object>(owner), callback = std::move(callback)] {
        if (alive) callback();
    });
}

bool Tween::Playing() const {
    const auto state = state_.lock();
    // An ended tween's state lives on until the runner's next sweep, so the target is tested too.
    // A tween still in its delay counts as playing.
    return state && state->target;
}

void Tween::Kill() const {
    // Leaves the target as it stands and does not call onComplete; the runner removes the state
    // later.
    if (const auto state = state_.lock()) state->target = nullptr;
}
