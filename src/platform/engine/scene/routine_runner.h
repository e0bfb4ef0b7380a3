#pragma once

#include <cstdint>
#include <deque>

#include "platform/scene/component.h"

// Keeps the running routines and resumes them, in the order they were started.
class RoutineRunner {
public:
    // Runs the first step at once.
    void Start(Component& owner, Routine routine);
    void ResumeDue();
    void DropEnded();

private:
    struct Running {
        Routine routine;
        Ref<Component> owner;
        std::uint32_t generation;  // the owner's when it started; stopping its routines moves that on
        std::int64_t lastFrame = 0;
        Seconds wait{0};
        double waited = 0;
    };

    static bool Ended(const Running& running);
    static void Resume(Running& running, Routine& routine);

    // A deque keeps the one being resumed in place while it starts others.
    std::deque<Running> running_;
};
