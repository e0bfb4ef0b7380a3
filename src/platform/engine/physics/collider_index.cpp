/*
 * Keeps colliders in bounding-box trees, lazily: a change only queues the collider, and the queue
 * is worked off when a query or the list of contact makers is asked for. File compares the new
 * filing with the old one and then creates, moves or replaces the tree's proxy, while Unfile takes
 * it out. Both report to Count, which keeps the list of contact makers and the set of occupied
 * trees right.
 */
#include "platform/engine/physics/collider_index.h"

#include "platform/engine/core/prefetch.h"

namespace {

// A box reaches ahead by a few of its collider's last steps, and no further than a few margins.
constexpr float kLongestStep = b2_aabbExtension;

}  // namespace

void ColliderIndex::FileLater(Collider& collider) {
    collider.awaitsFiling_ = true;
    collider.filingSlot_ = waiting_.size();
    waiting_.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    Unfile(collider);
    ++departures_;
}

void ColliderIndex::Forget(Collider& collider) {
    // A null is left instead of closing the gap, since the others waiting remember their places by
    // number.
    if (std::exchange(collider.awaitsFiling_, false)) waiting_[collider.filingSlot_] = nullptr;
}

const std::vector<Collider*>& ColliderIndex::ContactMakers() {
    FileWaiting();
    return contactMakers_;
}

b2AABB ColliderIndex::BoundsOf(const Shape& shape) {
    const Rect bounds = shape.Bounds();
    return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}};
}

void ColliderIndex::FileWaiting() {
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        PrefetchAhead(i, waiting_.size(), sizeof(BoxCollider), [this](std::size_t j) { return waiting_[j]; });
        Collider* collider = waiting_[i];
        if (!collider) continue;
        // Cleared even for a collider that has stopped running, or Refile would never queue it
        // again.
        collider->awaitsFiling_ = false;
        if (collider->Running()) File(*collider);
    }
    waiting_.clear();
}

void ColliderIndex::File(Collider& collider) {
    Collider::Filing& filed = collider.filed_;
    Collider::Filing next{filed.proxy, collider.gameObject().Layer(), filed.hasMoved, collider.MakesContacts(),
                          collider.WorldShape()};
    // Once set, this carries over from filing to filing. A collider with no proxy, new or switched
    // off, has no filed place to have moved from, so being filed elsewhere does not count.
    if (filed.proxy != b2_nullNode && next.shape.centre != filed.shape.centre) next.hasMoved = true;
    // Must come before `filed` is overwritten, because Unfile finds the tree and counts down by
    // the old filing. It also clears the proxy, which leads into the creating branch below.
    if (TreeOf(next) != TreeOf(filed) || next.makesContacts != filed.makesContacts) Unfile(collider);

    b2DynamicTree& tree = trees_.at(TreeOf(next));
    if (filed.proxy == b2_nullNode) {
        next.proxy = tree.CreateProxy(BoundsOf(next.shape), &collider);
        Count(collider, next, +1);
    } else {
        // Ahead of a steady walker its box reaches further, so that it is filed afresh less often; a jump counts as
        // one step.
        Vec2 step = next.shape.centre - filed.shape.centre;
        if (step.Length() > kLongestStep) step = step.Normalized() * kLongestStep;
        tree.MoveProxy(next.proxy, BoundsOf(next.shape), {step.x, step.y});
    }
    std::vector<Entry>& entries = entries_[TreeOf(next)];
    if (static_cast<std::size_t>(next.proxy) >= entries.size()) entries.resize(next.proxy + 1);
    entries[next.proxy] = {next.shape, &collider, collider.Serial(), collider.gameObject().Depth(), next.makesContacts};
    filed = next;
}

void ColliderIndex::Unfile(Collider& collider) {
    Collider::Filing& filed = collider.filed_;
    if (filed.proxy == b2_nullNode) return;
    // The entry stays behind in `entries_`, but queries go by the tree's proxies and so no longer
    // reach it; the next proxy with that number overwrites it.
    trees_[TreeOf(filed)].DestroyProxy(std::exchange(filed.proxy, b2_nullNode));
    Count(collider, filed, -1);
}

void ColliderIndex::Count(Collider& collider, const Collider::Filing& filing, int change) {
    if (filing.makesContacts && change > 0) {
        collider.makerSlot_ = contactMakers_.size();
        contactMakers_.push_back(&collider);
    } else if (filing.makesContacts) {
        // The last maker fills the gap, so nothing else shifts: taking A out of A, B, C leaves C,
        // B, with C now at place 0.
        Collider* last = contactMakers_.back();
        contactMakers_[collider.makerSlot_] = last;
        last->makerSlot_ = collider.makerSlot_;
        contactMakers_.pop_back();
    }
    const int tree = TreeOf(filing);
    const std::uint64_t bit = std::uint64_t{1} << tree;
    collidersByTree_[tree] += change;
    occupiedTrees_ = collidersByTree_[tree] > 0 ? occupiedTrees_ | bit : occupiedTrees_ & ~bit;
}
