#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace backend {

class Store;

// Where the sessions of a backend run what reads or writes the store. Each job's answer comes back on the backend's
// thread, after the answers of the jobs given before it.
class StorageLane {
public:
    // The jobs of one session. Once one of them fails, those that follow are dropped: the session hangs up.
    struct Sequence {
        std::atomic<bool> halted = false;
    };
    struct Job {
        std::shared_ptr<Sequence> sequence;
        std::function<void()> run;                       // where the store is
        std::function<void(std::exception_ptr)> answer;  // on the backend's thread, with the failure if there is one
    };
    // Hands an answer to the backend's thread.
    using Post = std::function<void(std::function<void()>)>;

    virtual ~StorageLane() = default;
    virtual void Give(Job job) = 0;
};

// Runs each job at once, within `Give`.
std::unique_ptr<StorageLane> MakeInlineLane();
// Runs the jobs on a thread of its own, which alone touches `store`. Whatever jobs are waiting run together in one
// transaction, each in a nested one, and are answered once it is on disk.
std::unique_ptr<StorageLane> MakeWorkerLane(Store& store, StorageLane::Post post);

}  // namespace backend
