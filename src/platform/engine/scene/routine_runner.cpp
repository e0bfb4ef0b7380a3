/*
 * Runs the routines of components. Start takes a routine through its first step at once, ResumeDue
 * continues those whose wait is over, and DropEnded clears out the finished and the stopped.
 * Stopping only leaves a note, and a changed generation keeps the routine from being resumed until
 * it is dropped.
 */
#include "platform/engine/scene/routine_runner.h"

#include <algorithm>

void RoutineRunner::Start(Component& owner, Routine routine) {
    Running& running =
        running_.emplace_back(Running{std::move(routine), owner, owner.Serial(), owner.routineGeneration_});
    // Keeps ResumeDue from running a second step in the same frame.
    running.lastFrame = Time::FrameCount();
    ResumeAndNote(running);
}

void RoutineRunner::ResumeDue() {
    const std::int64_t frame = Time::FrameCount();
    // By index, since those it starts join the end; they have run their first step already.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& running = running_[i];
        if (running.lastFrame == frame || running.finished) continue;
        running.lastFrame = frame;
        // With a wait of 0.5 and frames of 0.2 seconds the routine resumes on the third, at 0.6;
        // the extra 0.1 is not carried over.
        running.waited += running.wait.scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        if (running.waited >= running.wait.seconds && !Ended(running)) ResumeAndNote(running);
    }
}

void RoutineRunner::Stopped(const Component& owner) {
    stops_.push_back({owner.Serial(), owner.routineGeneration_});
}

void RoutineRunner::DropEnded() {
    if (!std::exchange(anyFinished_, false) && stops_.empty()) return;
    // The latest stop of each owner, found by its serial.
    std::ranges::sort(stops_, [](const Stop& a, const Stop& b) {
        return a.ownerSerial != b.ownerSerial ? a.ownerSerial < b.ownerSerial : a.generation > b.generation;
    });
    std::erase_if(running_, [this](const Running& running) {
        if (running.finished) return true;
        // Finds the owner's highest generation, which was sorted first. After stops noted as 1 and
        // 2, a routine of generation 1 goes and one of generation 2 stays.
        const auto stop = std::ranges::lower_bound(stops_, running.ownerSerial, {}, &Stop::ownerSerial);
        return stop != stops_.end() && stop->ownerSerial == running.ownerSerial &&
               running.generation < stop->generation;
    });
    stops_.clear();
}

bool RoutineRunner::Ended(const Running& running) {
    return running.routine.handle_.done() || !running.owner || running.owner->routineGeneration_ != running.generation;
}

void RoutineRunner::ResumeAndNote(Running& running) {
    const auto note = [&] {
        running.finished = running.routine.handle_.done();
        anyFinished_ = anyFinished_ || running.finished;
    };
    try {
        Resume(running, running.routine);
    } catch (...) {
        note();
        throw;
    }
    note();
}

// Runs `routine`, through the routines that it awaits, until it ends or waits for time to pass.
void RoutineRunner::Resume(Running& running, Routine& routine) {
    auto& promise = routine.handle_.promise();
    // Goes round again when a step ends by awaiting another routine, so that one starts at once
    // and not a frame later.
    do {
        if (promise.inner) {
            Resume(running, *promise.inner);
            // Returning here keeps the wait that the inner routine has just set.
            if (!promise.inner->handle_.done() || Ended(running)) return;
            promise.inner.reset();
        }
        routine.handle_.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner && !Ended(running));
    running.wait = promise.wait;
    running.waited = 0;
}
