#pragma once

#include <array>
#include <map>
#include <utility>

#include "platform/physics.h"

// Keeps the pairs of colliders that touch, and tells the components of both objects, oldest pair first.
class Contacts {
public:
    void Ignore(LayerMask these, LayerMask those);
    void Step();
    // Now, because by the next step there would be no collider left to name.
    void EndAllOf(Collider& destroyed);

private:
    struct Side {
        Ref<Collider> collider;
        bool entered = false;
    };
    struct Contact {
        std::array<Side, 2> sides;  // the older first
        bool touching = false;
    };

    void FindTouching();
    void Touch(Collider& older, Collider& younger);
    static void Report(Side& side, Collider* other, bool touching);

    std::array<LayerMask, kLayerCount> ignored_;
    // Only `Step` adds and erases, and never while a handler runs.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Contact> contacts_;
};
