#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/game_time.h"
#include "platform/object_heap.h"

// `co_await Seconds(2)` goes on in the first frame at which the frames since have lasted that long in game time.
struct Seconds {
    explicit Seconds(double duration) : seconds(duration) {}
    double seconds;
    bool scaled = true;
};

struct RealSeconds : Seconds {
    explicit RealSeconds(double duration) : Seconds(duration) { scaled = false; }
};

struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

// A timed routine: a coroutine that `Component::StartRoutine` runs over several frames. It can await `Seconds`,
// `RealSeconds`, `NextFrame` or another routine. Take its parameters by value, since it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Beside the objects that run them, rather than strewn over the heap.
        static void* operator new(std::size_t bytes) { return ObjectHeap::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) { ObjectHeap::Free(frame, bytes); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Seconds duration) {
            wait = duration;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }

        Seconds wait{0};
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineRunner;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// A stretch of game time for a routine to move through, frame by frame:
//     for (Span rise(2); rise.Advance();) { Show(rise.Fraction()); co_await NextFrame(); }
class Span {
public:
    explicit Span(float seconds) : duration_(seconds) {}

    // Adds this frame's time; false when the end had already been reached. Even a span of no length runs once.
    bool Advance() {
        if (ended_) return false;
        elapsed_ += Time::DeltaTime();
        ended_ = elapsed_ >= duration_;
        return true;
    }
    float Fraction() const { return ended_ ? 1 : static_cast<float>(elapsed_ / duration_); }

private:
    double duration_;
    double elapsed_ = 0;
    bool ended_ = false;
};
