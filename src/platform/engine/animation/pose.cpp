/*
 * Works out a rig's parts for one moment. The steps have an order: `Reset` takes the looks from
 * the set-up, `Apply` or `ApplyMixed` samples the keys over that, `Pin` may then fix a part, and
 * `Place` combines it all into each `toRig`. Part indices are the same in the set-up, the keys and
 * the pose.
 */
#include "platform/engine/animation/pose.h"

namespace {

constexpr float kFullTurn = 360;

template <class T>
auto KeyAfter(const std::vector<RigKey<T>>& keys, float time) {
    // The first key strictly later than `time`; a key at exactly that time counts as reached.
    return std::ranges::upper_bound(keys, time, {}, &RigKey<T>::time);
}

// Before the first key and after the last, the nearest one holds.
template <class T>
void Sample(const std::vector<RigKey<T>>& keys, float time, T& value) {
    // A part without such keys keeps what it had from the set-up or from an animation applied
    // before.
    if (keys.empty()) return;
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin() || next == keys.end()) {
        value = (next == keys.begin() ? keys.front() : keys.back()).value;
        return;
    }
    const auto& last = next[-1];
    // The later key's easing governs the stretch. From 10 at 1 second to 20 at 3, linear, 2.5
    // seconds gives 17.5. `next` is strictly later than `last`, so the divisor is never 0, even
    // where two keys share a time.
    value = Blend(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void ApplyTo(std::vector<Pose::Part>& parts, const RigAnimation& animation, float time) {
    for (const RigKeys& keys : animation.keys) {
        Pose::Part& part = parts[keys.part];
        Sample(keys.move, time, part.move);
        Sample(keys.rotate, time, part.turn);
        Sample(keys.scale, time, part.stretch);
        Sample(keys.color, time, part.color);
        // After the colour, whose keys would otherwise overwrite this opacity.
        Sample(keys.alpha, time, part.color.a);
        // Pictures switch without a blend, and unlike the other values the set-up's picture stays
        // until the first key.
        if (const auto next = KeyAfter(keys.sprite, time); next != keys.sprite.begin()) part.sprite = next[-1].value;
    }
}

}  // namespace

void Pose::Reset(const std::vector<RigPart>& setUp) {
    parts_.clear();
    for (const RigPart& part : setUp) parts_.push_back({.color = part.color, .sprite = part.sprite});
}

void Pose::Apply(const RigAnimation& animation, float time) {
    ApplyTo(parts_, animation, time);
}

void Pose::ApplyMixed(const RigAnimation& to, float toTime, const RigAnimation& from, float fromTime,
                      float fromWeight) {
    // Copied before either animation is applied, so both start from the same state. Pictures are
    // not mixed: they come from `to`.
    fading_ = parts_;
    ApplyTo(fading_, from, fromTime);
    ApplyTo(parts_, to, toTime);
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        Part& part = parts_[index];
        const Part& old = fading_[index];
        part.move = Lerp(part.move, old.move, fromWeight);
        // Turns the shorter way round: from an old 350 to a new 10 the remainder is -20, so a
        // weight of 0.5 gives 0 and not 180.
        part.turn += std::remainder(old.turn - part.turn, kFullTurn) * fromWeight;
        part.stretch = Lerp(part.stretch, old.stretch, fromWeight);
        part.color = Lerp(part.color, old.color, fromWeight);
    }
}

void Pose::Place(const std::vector<RigPart>& setUp) {
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        const RigPart& rest = setUp[index];
        Part& part = parts_[index];
        // Ready by now, because a parent always has a lower index than its children.
        const Affine parentToRig = rest.parent ? parts_[*rest.parent].toRig : Affine{};
        // Mirroring flips the keyed movement along x, the sense of the rotation and the x scale,
        // but not the set-up position.
        const Vec2 side{rest.mirrored ? -1.f : 1.f, 1};
        Vec2 position = rest.position + part.move * side;
        float rotation = (rest.rotation + part.turn) * side.x;
        if (part.pin) {
            // The pin is given in the rig's space, so it is brought into the parent's. Scale and
            // mirroring still come from the part itself.
            const Affine pinToParent = parentToRig.Inverse() * *part.pin;
            position = pinToParent.origin;
            rotation = RotationOf(pinToParent);
        }
        part.toRig = parentToRig * Affine::Of(position, rotation, rest.scale * part.stretch * side);
    }
}
