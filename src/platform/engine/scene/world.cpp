/*
 * Numbers objects and components by age and takes them through building, starting, the frame's
 * phases and destruction. Build holds back the waking of what it adds, StartNewComponents puts
 * each started component on one roll per phase, and Run walks a roll. Destruction has two steps:
 * Destroy runs the callbacks and takes things out of the lists, and FreeDestroyed later releases
 * the memory. Callbacks may add or destroy components while a list is being walked, which is why
 * the loops test for null.
 */
#include "platform/engine/scene/world.h"

#include <algorithm>

#include "platform/engine/core/prefetch.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr std::size_t kComponentBytes = 192;  // what a call is likely to read of its component

void SortByAge(std::vector<Ref<Component>>& components) {
    // The sort reads the serial of each entry, so references that have gone null must leave first.
    std::erase_if(components, [](const auto& component) { return !component; });
    std::ranges::sort(components, {}, [](const auto& component) { return component->Serial(); });
}

}  // namespace

GameObject& World::Adopt(std::unique_ptr<GameObject> object) {
    object->serial_ = ++lastSerial_;
    return *(objects_[lastSerial_] = std::move(object));
}

void World::Adopt(Component& component) {
    component.serial_ = ++lastSerial_;
    index.byType.Add(component);
    component.beingBuilt_ = openBuilds_ > 0;
    if (component.beingBuilt_) beingBuilt_.push_back(component);
    component.Reconcile();
}

void World::Build(const std::function<void()>& build) {
    ++openBuilds_;
    try {
        build();
    } catch (...) {
        if (--openBuilds_ == 0) beingBuilt_.clear();
        throw;
    }
    // Only the outermost build wakes components; those of a nested build wait with the rest.
    if (--openBuilds_ > 0) return;
    // The list is emptied before anything wakes, so a build opened by a waking component gathers
    // into a fresh one and does not disturb this loop.
    for (const auto& component : std::exchange(beingBuilt_, {})) {
        if (!component) continue;
        component->beingBuilt_ = false;
        component->Reconcile();
    }
}

void World::StartNewComponents() {
    std::vector<Ref<Component>> batch;
    // A Start may bring further components. They gather in unstarted_ while the batch is walked,
    // and the next round starts them within the same call.
    while (!unstarted_.empty()) {
        batch.swap(unstarted_);
        SortByAge(batch);
        for (const auto& component : batch) {
            // The order of the tests matters: started_ is set only on a component that is running,
            // so one that is switched off can still be started later. One listed twice is started
            // once.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            // Enrolled before Start, so that a component which destroys itself there has its
            // places on the rolls cleared by Forget.
            Enrol(*component);
            component->Start();
        }
        batch.clear();
    }
    // The larger room stays for the next frame's: a crowd's arrivals are too many to gather in a list begun afresh.
    if (batch.capacity() > unstarted_.capacity()) batch.swap(unstarted_);
}

void World::Enrol(Component& component) {
    for (int phase = 0; phase < static_cast<int>(rolls_.size()); ++phase) {
        Roll& roll = rolls_[phase];
        if (!roll.components.empty()) {
            const Component* last = roll.components.back();
            // After serial 7, adding 9 keeps the roll sorted, while adding 5 does not. A null at
            // the end counts as unsorted too, since it has no serial to compare.
            roll.sorted = roll.sorted && last && last->serial_ < component.serial_;
        }
        component.rollSlots_[phase] = static_cast<std::uint32_t>(roll.components.size());
        roll.components.push_back(&component);
    }
}

void World::Sort(Roll& roll, int phase) {
    std::erase(roll.components, nullptr);
    std::ranges::sort(roll.components, {}, &Component::serial_);
    // Forget finds a component's entry by its slot, so the slots must follow each reordering.
    for (std::uint32_t slot = 0; slot < roll.components.size(); ++slot) roll.components[slot]->rollSlots_[phase] = slot;
}

void World::Run(Phase phase) {
    constexpr void (Component::*kCalls[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const int number = static_cast<int>(phase);
    Roll& roll = rolls_[number];
    if (!std::exchange(roll.sorted, true)) Sort(roll, number);
    // One pass, while the crowd is at hand: those that drop out are dropped behind the call.
    auto& components = roll.components;
    std::uint32_t kept = 0;
    // Goes by index and reads the size anew, because a call may enrol components and make the
    // vector grow. Survivors close up: of A, null, C, A keeps slot 0, C moves to slot 1 and the
    // roll shrinks to 2.
    for (std::size_t i = 0; i < components.size(); ++i) {
        PrefetchAhead(i, components.size(), kComponentBytes, [&](std::size_t j) { return components[j]; });
        if (Component* component = components[i]; component && component->running_) (component->*kCalls[number])();
        // Read again, since the call may have destroyed the component, and Forget has then put a
        // null here.
        Component* component = components[i];
        if (!component) continue;
        // One bit per phase: for Update, number 1, it is 2. The bit is tested after the call, so
        // one set during the call takes effect at once.
        if ((component->skips_ & (1u << number)) != 0) {
            component->rollSlots_[number] = Component::kOffRoll;
            continue;
        }
        component->rollSlots_[number] = kept;
        components[kept++] = component;
    }
    components.resize(kept);
}

void World::Destroy(GameObject& object) {
    if (object.dying_) return;
    std::vector<GameObject*> dying;
    // The whole subtree is marked before any callback, so a Destroy of one of these objects from
    // an OnDestroy returns at once.
    MarkDying(object, dying);
    if (object.parent_) {
        std::erase(object.parent_->children_, &object);
        object.parent_->CountWatchers(-object.watchersBelow_);
    }
    const auto components = object.GetAllInChildren<Component>(Among::all);

    object.RefreshActivity();
    for (Component* component : components) {
        // An earlier OnDestroy may have destroyed this component singly. The null test and dying_
        // keep its own OnDestroy from running twice.
        if (component && !std::exchange(component->dying_, true) && component->awake_) component->OnDestroy();
    }
    // Expiry waits until the callbacks are through, so an OnDestroy can still reach the other
    // objects of the dying tree.
    for (GameObject* gone : dying) {
        for (const auto& component : gone->components_) Forget(*component);
        index.byName.Move(*gone, gone->name_, "");
        index.byTag.Move(*gone, gone->tag_, "");
        gone->Expire();
        destroyed_.push_back(std::move(objects_.extract(gone->serial_).mapped()));
    }
}

void World::Destroy(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    component.Reconcile();
    if (component.awake_) component.OnDestroy();
    Forget(component);

    GameObject& object = component.gameObject();
    if (object.rect_ == &component) object.rect_ = nullptr;
    // Those above a dying object no longer count what is below it.
    if (std::erase(object.watchers_, &component) > 0 && !object.dying_) object.CountWatchers(-1);
    object.deafToStay_ = 0;
    const auto place = std::ranges::find(object.components_, &component, &std::unique_ptr<Component>::get);
    // Ownership moves on before the emptied place is erased. The component may be in the middle of
    // one of its own calls, so it must not be freed here.
    destroyed_.push_back(std::move(*place));
    object.components_.erase(place);
}

void World::MarkDying(GameObject& object, std::vector<GameObject*>& dying) {
    object.dying_ = true;
    dying.push_back(&object);
    for (GameObject* child : object.children_) MarkDying(*child, dying);
}

void World::Forget(Component& component) {
    for (std::size_t phase = 0; phase < rolls_.size(); ++phase) {
        const std::uint32_t slot = std::exchange(component.rollSlots_[phase], Component::kOffRoll);
        // Nulled, not erased: erasing would shift the other slots, and Run may be walking this
        // very roll.
        if (slot != Component::kOffRoll) rolls_[phase].components[slot] = nullptr;
    }
    index.byType.Remove(component);
    component.Expire();
}

std::vector<Ref<GameObject>> World::Roots() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& [serial, object] : objects_) {
        if (!object->parent_) roots.push_back(object.get());
    }
    return roots;
}

void World::DestroyAllButKept() {
    // Roots are held as references, so one that an earlier root's OnDestroy has destroyed reads as
    // null here.
    for (GameObject* root : Roots()) {
        if (root && !root->kept_) Destroy(*root);
    }
}

// The kept roots go last, youngest first. The roots are listed anew each time, so objects created
// by an OnDestroy are caught too.
void World::DestroyEverything() {
    DestroyAllButKept();
    while (!objects_.empty()) Destroy(*Roots().back());
}

void World::FreeDestroyed() {
    // The destructors run here, so no call into a destroyed component may still be under way.
    destroyed_.clear();
}
