#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/event.h"
#include "platform/scene/routine.h"

// The answer to a call on a service, which comes in a later frame. Copies share it.
template <class T = std::monostate>
class Task {
public:
    bool Done() const { return state_->result || state_->error; }
    bool Failed() const { return state_->error.has_value(); }
    // A failure because the call was given up, as when the link was lost before its answer came.
    bool Canceled() const { return state_->canceled; }
    const T& Result() const { return state_->result.value(); }
    const std::string& Error() const { return state_->error.value(); }

    // Calls `next` when it is done, unless `owner` has gone by then.
    void Then(const Object* owner, std::function<void(const Task&)> next) const {
        Done() ? next(*this) : state_->onDone.Subscribe(owner, std::move(next));
    }

    // For whoever gives the answer. Only the first counts.
    void Succeed(T result = {}) const {
        if (Done()) return;
        state_->result = std::move(result);
        Announce();
    }
    void Fail(std::string error, bool canceled = false) const {
        if (Done()) return;
        state_->error = std::move(error);
        state_->canceled = canceled;
        Announce();
    }

private:
    struct State {
        std::optional<T> result;
        std::optional<std::string> error;
        bool canceled = false;
        Event<const Task&> onDone;
    };

    void Announce() const { std::exchange(state_->onDone, {}).Raise(Task(*this)); }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// `co_await Until(task)` goes on in the first frame in which the task is done.
template <class T>
Routine Until(Task<T> task) {
    while (!task.Done()) co_await NextFrame();
}
