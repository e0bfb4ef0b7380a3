#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "platform/physics.h"

// Finds the running colliders by place. Each is looked at only after it has changed, and each layer keeps those that
// have never moved in a tree of their own, where they do not slow the others.
class ColliderIndex {
public:
    // What a query reads of a filed collider, kept side by side so that a crowd is looked through quickly.
    struct Entry {
        Shape shape;
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        float depth = 0;
        bool makesContacts = false;
    };

    void FileLater(Collider& collider);
    void Remove(Collider& collider);
    // Before its memory goes.
    void Forget(Collider& collider);

    // Calls `visit(collider, itsShape)` for each one that overlaps `shape`, in no set order. It must change nothing.
    template <class Visit>
    void ForEachOverlap(const Shape& shape, LayerMask layers, Visit visit) {
        ForEachEntry(shape, layers, [&](const Entry& entry) { visit(*entry.collider, entry.shape); });
    }
    // The same, as `visit(entry)`.
    template <class Visit>
    void ForEachEntry(const Shape& shape, LayerMask layers, Visit visit);

    // The filed colliders that make contacts, in no set order. Filing them may change the list, so it is read anew
    // after anything is filed.
    const std::vector<Collider*>& ContactMakers();
    // How many times a collider was switched off or destroyed.
    std::uint64_t Departures() const { return departures_; }

private:
    // The still trees of all layers, then the trees of those that have moved.
    static constexpr int kTreeCount = 2 * kLayerCount;

    static int TreeOf(const Collider::Filing& filing) { return filing.layer + (filing.hasMoved ? kLayerCount : 0); }
    static b2AABB BoundsOf(const Shape& shape);
    void FileWaiting();
    void File(Collider& collider);
    void Unfile(Collider& collider);
    void Count(Collider& collider, const Collider::Filing& filing, int change);

    std::array<b2DynamicTree, kTreeCount> trees_;
    std::array<std::vector<Entry>, kTreeCount> entries_;  // by proxy
    std::array<int, kTreeCount> collidersByTree_{};
    std::uint64_t occupiedTrees_ = 0;
    // A destroyed one leaves a null behind.
    std::vector<Collider*> waiting_;
    std::vector<Collider*> contactMakers_;
    std::uint64_t departures_ = 0;
};

template <class Visit>
void ColliderIndex::ForEachEntry(const Shape& shape, LayerMask layers, Visit visit) {
    struct Query {
        bool QueryCallback(int proxy) {
            const Entry& entry = entries[proxy];
            if (entry.shape.Overlaps(shape)) visit(entry);
            return true;
        }

        const b2DynamicTree& tree;
        const std::vector<Entry>& entries;
        const Shape& shape;
        Visit& visit;
    };

    if (!waiting_.empty()) FileWaiting();
    const b2AABB bounds = BoundsOf(shape);
    const std::uint64_t trees = layers.bits | std::uint64_t{layers.bits} << kLayerCount;
    for (std::uint64_t left = trees & occupiedTrees_; left != 0; left &= left - 1) {
        const int tree = std::countr_zero(left);
        Query query{trees_[tree], entries_[tree], shape, visit};
        query.tree.Query(&query, bounds);
    }
}
