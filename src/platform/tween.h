#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ease.h"
#include "platform/graphics/drawable.h"
#include "platform/ui/rect_transform.h"

struct TweenState;

enum class Axis { x, y };
enum class Looping { restart, backAndForth };

// A handle on a value that glides to a goal in game time, from whatever it is when the glide begins. The tween runs
// whether or not the handle is kept and its target is active, and ends with its target. Of two on the same value the
// younger shows.
//     Tween::Scale(card, 1.2f, 0.5f).OnComplete(this, &NewCard::Shine);
class Tween {
public:
    static constexpr int kForever = -1;

    static Tween Move(Ref<GameObject> target, Vec2 goal, float seconds);
    static Tween Move(Ref<GameObject> target, Axis axis, float goal, float seconds);
    static Tween MoveLocal(Ref<GameObject> target, Vec2 goal, float seconds);
    static Tween MoveLocal(Ref<GameObject> target, Axis axis, float goal, float seconds);
    static Tween MoveAnchored(Ref<RectTransform> target, Vec2 goal, float seconds);
    static Tween MoveAnchored(Ref<RectTransform> target, Axis axis, float goal, float seconds);
    static Tween Scale(Ref<GameObject> target, float goal, float seconds);
    static Tween Scale(Ref<GameObject> target, Vec2 goal, float seconds);
    static Tween Scale(Ref<GameObject> target, Axis axis, float goal, float seconds);
    // The local rotation, taken as a plain number: from 0 to 720 is two turns.
    static Tween Rotate(Ref<GameObject> target, float degrees, float seconds);
    static Tween Yaw(Ref<GameObject> target, float degrees, float seconds);
    static Tween Tint(Ref<Drawable> target, Color goal, float seconds);
    static Tween MaterialFloat(Ref<Drawable> target, std::string name, float goal, float seconds);
    static Tween Float(Ref<Object> owner, float from, float goal, float seconds, std::function<void(float)> show);

    // Stops every tween of that object or component, as `Kill` does.
    static void KillAll(const Object* target);

    // A handle on nothing, to be assigned later.
    Tween() = default;

    // `Ease::outQuad` unless set.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    // Plays `count` times in all; there and back counts as two.
    Tween WithLoops(int count, Looping looping = Looping::restart) const;
    // Called after the last loop. Give an owner when the callback uses something that may go before the target does.
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnComplete(const Object* owner, std::function<void()> callback) const;
    template <class Owner>
    Tween OnComplete(Owner* owner, void (Owner::*method)()) const {
        return OnComplete(owner, [owner, method] { (owner->*method)(); });
    }

    bool Playing() const;
    // Leaves the value where it is, and does not complete.
    void Kill() const;

private:
    friend class TweenRunner;

    std::weak_ptr<TweenState> state_;
};
