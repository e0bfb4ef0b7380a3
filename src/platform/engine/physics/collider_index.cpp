#include "platform/engine/physics/collider_index.h"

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
    NoteChange(collider);
    ++departures_;
}

void ColliderIndex::Forget(Collider& collider) {
    if (std::exchange(collider.awaitsFiling_, false)) waiting_[collider.filingSlot_] = nullptr;
    if (std::exchange(collider.awaitsContacts_, false)) changed_[collider.contactsSlot_] = nullptr;
}

void ColliderIndex::TakeChanged(std::vector<Collider*>& changed) {
    FileWaiting();
    std::erase(changed_, nullptr);
    changed.clear();
    std::swap(changed, changed_);
}

LayerMask ColliderIndex::LayersMakingContacts() const {
    LayerMask mask;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (contactMakersByLayer_[layer] > 0) mask = mask | LayerMask::Of(layer);
    }
    return mask;
}

b2AABB ColliderIndex::BoundsOf(const Shape& shape) {
    const Rect bounds = shape.Bounds();
    return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}};
}

void ColliderIndex::FileWaiting() {
    for (Collider* collider : waiting_) {
        if (!collider) continue;
        collider->awaitsFiling_ = false;
        if (collider->Running()) File(*collider);
    }
    waiting_.clear();
}

void ColliderIndex::File(Collider& collider) {
    Collider::Filing& filed = collider.filed_;
    Collider::Filing next{filed.proxy, collider.gameObject().Layer(), filed.hasMoved, collider.MakesContacts(),
                          collider.WorldShape()};
    if (filed.proxy != b2_nullNode && next.shape.centre != filed.shape.centre) next.hasMoved = true;
    if (TreeOf(next) != TreeOf(filed) || next.makesContacts != filed.makesContacts) Unfile(collider);

    b2DynamicTree& tree = trees_.at(TreeOf(next));
    if (filed.proxy == b2_nullNode) {
        next.proxy = tree.CreateProxy(BoundsOf(next.shape), &collider);
        Count(next, +1);
    } else {
        // Ahead of a steady walker its box reaches further, so that it is filed afresh less often; a jump counts as
        // one step.
        Vec2 step = next.shape.centre - filed.shape.centre;
        if (step.Length() > kLongestStep) step = step.Normalized() * kLongestStep;
        tree.MoveProxy(next.proxy, BoundsOf(next.shape), {step.x, step.y});
    }
    std::vector<Entry>& entries = entries_[TreeOf(next)];
    if (static_cast<std::size_t>(next.proxy) >= entries.size()) entries.resize(next.proxy + 1);
    entries[next.proxy] = {next.shape, &collider, collider.Serial(), collider.gameObject().Depth()};
    filed = next;
    NoteChange(collider);
}

void ColliderIndex::Unfile(Collider& collider) {
    Collider::Filing& filed = collider.filed_;
    if (filed.proxy == b2_nullNode) return;
    trees_[TreeOf(filed)].DestroyProxy(std::exchange(filed.proxy, b2_nullNode));
    Count(filed, -1);
}

void ColliderIndex::Count(const Collider::Filing& filing, int change) {
    if (filing.makesContacts) contactMakersByLayer_[filing.layer] += change;
    const int tree = TreeOf(filing);
    const std::uint64_t bit = std::uint64_t{1} << tree;
    collidersByTree_[tree] += change;
    occupiedTrees_ = collidersByTree_[tree] > 0 ? occupiedTrees_ | bit : occupiedTrees_ & ~bit;
}

void ColliderIndex::NoteChange(Collider& collider) {
    if (std::exchange(collider.awaitsContacts_, true)) return;
    collider.contactsSlot_ = changed_.size();
    changed_.push_back(&collider);
}
