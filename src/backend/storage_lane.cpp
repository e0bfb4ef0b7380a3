/*
 * Runs store jobs either within the caller's `Give` or in batches on a worker thread. Both ways go
 * through `Attempt`, which turns a throw into a value and halts the job's sequence. On the worker,
 * `Give` only queues; `Work` takes the whole queue, has `RunTogether` run it, and posts the
 * answers as one call. Batches follow one another on a single thread, so answers are posted in the
 * order given.
 */
#include "backend/storage_lane.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "backend/store/store.h"

namespace backend {

namespace {

// The failure of a job that ran, or none; a job of a halted sequence does not run at all.
std::optional<std::exception_ptr> Attempt(const StorageLane::Job& job, const std::function<void()>& run) {
    if (job.sequence->halted) return std::nullopt;
    try {
        run();
        return nullptr;
    } catch (...) {
        job.sequence->halted = true;
        return std::current_exception();
    }
}

class InlineLane : public StorageLane {
public:
    void Give(Job job) override {
        // This tests the optional, not the pointer in it: a success holds a null pointer and is
        // still answered.
        if (const auto failure = Attempt(job, job.run)) job.answer(*failure);
    }
};

class WorkerLane : public StorageLane {
public:
    WorkerLane(Store& store, Post post) : store_(store), post_(std::move(post)) {}

    void Give(Job job) override {
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    struct Ran {
        Job job;
        std::exception_ptr failure;
    };

    void Work(std::stop_token stop) {
        for (std::vector<Job> batch;; batch.clear()) {
            {
                std::unique_lock lock(mutex_);
                // On a stop this returns whether jobs are waiting, so those already queued still
                // run before the thread ends.
                if (!wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
                batch.swap(waiting_);
            }
            post_([ran = RunTogether(batch)] {
                for (const auto& [job, failure] : ran) job.answer(failure);
            });
        }
    }

    // One outer transaction saves the disk a flush for each job.
    std::vector<Ran> RunTogether(std::vector<Job>& batch) {
        std::vector<Ran> ran;
        bool began = false;
        try {
            store_.Transact([&] {
                began = true;
                for (Job& job : batch) {
                    // A job that throws undoes only its own nested transaction, and the batch goes
                    // on.
                    const auto outcome = Attempt(job, [&] { store_.Transact(job.run); });
                    if (outcome) ran.push_back({std::move(job), *outcome});
                }
            });
        } catch (...) {
            // Nothing of the batch is on disk; when the transaction could not even begin, no job ran.
            if (!began) {
                for (Job& job : batch) {
                    if (!job.sequence->halted) ran.push_back({std::move(job), nullptr});
                }
            }
            // With jobs of three sessions, if the second throws and then the commit fails, the
            // first and third get the commit's exception and the second keeps its own.
            for (auto& [job, failure] : ran) {
                job.sequence->halted = true;
                if (!failure) failure = std::current_exception();
            }
        }
        return ran;
    }

    Store& store_;
    const Post post_;
    std::mutex mutex_;  // for the next one
    std::vector<Job> waiting_;
    std::condition_variable_any wake_;
    // Declared last, so it starts after the members it uses and is joined before they are
    // destroyed.
    std::jthread thread_{[this](std::stop_token stop) { Work(stop); }};
};

}  // namespace

std::unique_ptr<StorageLane> MakeInlineLane() {
    return std::make_unique<InlineLane>();
}

std::unique_ptr<StorageLane> MakeWorkerLane(Store& store, StorageLane::Post post) {
    return std::make_unique<WorkerLane>(store, std::move(post));
}

}  // namespace backend
