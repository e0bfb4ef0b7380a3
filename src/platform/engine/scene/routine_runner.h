#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/scene/component.h"

// Keeps the running routines and resumes them, in the order they were started.
class RoutineRunner {
public:
    // Runs the first step at once.
    void Start(Component& owner, Routine routine);
    void ResumeDue();
    // The owner's routines so far are to end: it has stopped them, been switched off or been destroyed.
    void Stopped(const Component& owner);
    // Of those that have finished or been stopped. It reads only its own list, not the routines or their owners,
    // which lie all over memory when there are many.
    void DropEnded();

private:
    struct Running {
        Routine routine;
        Ref<Component> owner;
        std::uint64_t ownerSerial;
        std::uint32_t generation;  // the owner's when it started; stopping its routines moves that on
        bool finished = false;
        std::int64_t lastFrame = 0;
        Seconds wait{0};
        double waited = 0;
    };
    struct Stop {
        std::uint64_t ownerSerial;
        std::uint32_t generation;  // those started before it came to this end
    };

    static bool Ended(const Running& running);
    static void Resume(Running& running, Routine& routine);
    // Notes whether it has finished, also when it throws.
    void ResumeAndNote(Running& running);

    // A deque keeps the one being resumed in place while it starts others.
    std::deque<Running> running_;
    std::vector<Stop> stops_;  // since the last drop
    bool anyFinished_ = false;
};
