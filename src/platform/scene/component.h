#pragma once

#include <cstdint>

#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

class Collider;

// The calls that a running component gets over and over.
enum class Phase { fixedUpdate, update, lateUpdate };

// One behaviour of an object. Made by `GameObject::Add`, ended by `Destroy`.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    // Grows with every object and component made, so it gives an order that is the same in every run.
    std::uint64_t Serial() const { return serial_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Awake, enabled and on an active object.
    bool Running() const { return running_; }

    template <class T>
    Ref<T> Get() const {
        return gameObject_->Get<T>();
    }

    // The first step runs at once. Routines stop when the object is deactivated or destroyed, but not when the
    // component is merely disabled; on an inactive object none starts.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Once, when its object is first active and whoever builds it has finished; even when disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before its first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only if it was awake.
    virtual void OnDestroy() {}

    // The object or one above it was given another parent.
    virtual void OnParentChanged() {}
    // After `WatchMoves`: the object's place in the world has changed since it was last read. The change is still
    // under way, so take note and read the place later.
    virtual void OnMoved() {}
    void WatchMoves();
    virtual void OnLayerChanged() {}
    virtual void OnDepthChanged() {}

    // Contacts of this object's colliders, at the fixed steps.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // One that does not override it is not told again.
    virtual void OnTriggerStay(Collider& /*other*/) { deafToStay_ = true; }
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class RoutineRunner;
    friend class World;
    friend class Contacts;

    // A component that does not override one of these drops out of that phase at the first call.
    virtual void FixedUpdate() { Skip(Phase::fixedUpdate); }
    virtual void Update() { Skip(Phase::update); }
    virtual void LateUpdate() { Skip(Phase::lateUpdate); }

    void Skip(Phase phase) { skips_ |= 1u << static_cast<int>(phase); }
    // Wakes, enables or disables it, as its own and its object's state now ask.
    void Reconcile();

    // What every phase reads of every component, packed with the object's own state into 64 bytes, the size of a line
    // of the processor's cache: a crowd's components are walked three times a frame.
    bool running_ = false;
    std::uint8_t skips_ = 0;  // bit i: it has dropped out of phase i
    bool awake_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;  // it has started one since its routines were last stopped
    bool enabled_ : 1 = true;
    bool beingBuilt_ : 1 = false;
    bool deafToStay_ : 1 = false;
    std::uint32_t routineGeneration_ = 0;
    // Its places in the world's rolls of the three phases, while it is on them.
    std::uint32_t rollSlots_[3] = {kOffRoll, kOffRoll, kOffRoll};
    GameObject* gameObject_ = nullptr;
    std::uint64_t serial_ = 0;
    static constexpr std::uint32_t kOffRoll = ~std::uint32_t{0};
};

// Takes the component off its object at once. Null is ignored.
void Destroy(Component* component);
