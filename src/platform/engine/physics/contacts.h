#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/physics.h"

// Keeps the pairs of colliders that touch, and tells the components of both objects, oldest pair first.
class Contacts {
public:
    void Ignore(LayerMask these, LayerMask those);
    void Step();
    // Now, because by the next step there would be no collider left to name.
    void EndAllOf(Collider& destroyed);

private:
    using Serials = std::pair<std::uint64_t, std::uint64_t>;  // the older first

    struct Side {
        Collider* collider = nullptr;  // null once destroyed
        bool entered = false;
    };
    struct Contact {
        Serials serials;
        std::array<Side, 2> sides;  // the older first
        bool touching = false;
    };

    void FindTouching();
    // `metSerial` is that of `met`, as the index holds it, which spares reading a collider of a pair already known.
    void Touch(Collider& maker, Collider& met, std::uint64_t metSerial);
    void AddFound();
    void EraseParted();
    Contact* Find(Serials serials);
    static void Report(Side& side, Collider* other, bool touching);

    std::array<LayerMask, kLayerCount> ignored_;
    // In the order of their serials. Only `Step` adds and erases, and never while a handler runs.
    std::vector<Contact> contacts_;
    std::vector<Contact> found_;   // the pairs that this step met for the first time
    std::vector<Contact> merged_;  // where they join the others
};
