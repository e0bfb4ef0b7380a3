#pragma once

#include "platform/engine/animation/rig_asset.h"

// Where a rig's parts are and how they look at one moment. One pose is worked out afresh for each skeleton in turn, so
// it allocates only until it has met the largest rig.
class Pose {
public:
    struct Part {
        Vec2 move;
        float turn = 0;
        Vec2 stretch{1, 1};
        Color color;
        Sprite sprite;
        std::optional<Affine> pin;  // a place in the rig's space that gives it its position and rotation
        Affine toRig;
    };

    void Reset(const std::vector<RigPart>& setUp);
    void Apply(const RigAnimation& animation, float time);
    // Applies `to`, mixed with that much of `from`.
    void ApplyMixed(const RigAnimation& to, float toTime, const RigAnimation& from, float fromTime, float fromWeight);
    void Pin(std::size_t part, const Affine& toRig) { parts_[part].pin = toRig; }
    // The last step: works out every `toRig`.
    void Place(const std::vector<RigPart>& setUp);

    const Part& operator[](std::size_t part) const { return parts_[part]; }

private:
    std::vector<Part> parts_;
    std::vector<Part> fading_;
};

// The rotation of a space, read from its y axis, which mirroring leaves alone.
inline float RotationOf(const Affine& space) {
    return Vec2{space.yAxis.y, -space.yAxis.x}.Angle();
}
