/*
 * Carries a component through waking, switching on and switching off. Reconcile compares the state
 * it should have with the one it has and calls the handlers for the difference, so it can be
 * called after any change.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/engine/scene/routine_runner.h"
#include "platform/engine/scene/world.h"
#include "platform/per_engine.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Reconcile();
}

void Component::WatchMoves() {
    auto& watchers = gameObject_->watchers_;
    if (std::ranges::find(watchers, this) != watchers.end()) return;
    watchers.push_back(this);
    gameObject_->CountWatchers(+1);
    // From now on every move above reaches it, because nothing above is left marked.
    gameObject_->ToWorld();
}

void Component::StartRoutine(Routine routine) {
    if (dying_ || !gameObject_->ActiveInHierarchy()) return;
    hasRoutines_ = true;
    PerEngine<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Routines remember the number they started under, so raising it ends the older ones and
    // spares those started afterwards.
    ++routineGeneration_;
    if (std::exchange(hasRoutines_, false)) PerEngine<RoutineRunner>().Stopped(*this);
}

void Component::Reconcile() {
    // Asked afresh at each use, because Awake may itself destroy the component or switch its
    // object off.
    const auto present = [this] { return !dying_ && gameObject_->ActiveInHierarchy(); };
    if (!present()) StopAllRoutines();
    if (beingBuilt_) return;
    if (present() && !awake_) {
        awake_ = true;
        Awake();
    }
    if (running_ == (present() && enabled_)) return;
    // Flipped before the handler runs, so that a Reconcile from within it does not call it again.
    running_ = !running_;
    if (!running_) return OnDisable();
    if (!started_) PerEngine<World>().AwaitStart(*this);
    OnEnable();
}

void Destroy(Component* component) {
    if (component) PerEngine<World>().Destroy(*component);
}
