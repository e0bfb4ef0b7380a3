#include "platform/engine/scene/routine_runner.h"

void RoutineRunner::Start(Component& owner, Routine routine) {
    Running& running = running_.emplace_back(Running{std::move(routine), owner, owner.routineGeneration_});
    running.lastFrame = Time::FrameCount();
    Resume(running, running.routine);
}

void RoutineRunner::ResumeDue() {
    const std::int64_t frame = Time::FrameCount();
    // By index, since those it starts join the end; they have run their first step already.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& running = running_[i];
        if (running.lastFrame == frame) continue;
        running.lastFrame = frame;
        running.waited += running.wait.scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        if (running.waited >= running.wait.seconds && !Ended(running)) Resume(running, running.routine);
    }
}

void RoutineRunner::DropEnded() {
    std::erase_if(running_, Ended);
}

bool RoutineRunner::Ended(const Running& running) {
    return running.routine.handle_.done() || !running.owner || running.owner->routineGeneration_ != running.generation;
}

// Runs `routine`, through the routines that it awaits, until it ends or waits for time to pass.
void RoutineRunner::Resume(Running& running, Routine& routine) {
    auto& promise = routine.handle_.promise();
    do {
        if (promise.inner) {
            Resume(running, *promise.inner);
            if (!promise.inner->handle_.done() || Ended(running)) return;
            promise.inner.reset();
        }
        routine.handle_.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner && !Ended(running));
    running.wait = promise.wait;
    running.waited = 0;
}
