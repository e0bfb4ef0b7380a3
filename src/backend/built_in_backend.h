#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <thread>

#include "backend/session.h"
#include "wire/pipe.h"

namespace backend {

// A backend in the game's own process, on SQLite, reached through pipes. Several games may share one.
class BuiltInBackend {
public:
    enum class Pace {
        realTime,     // on a thread of its own, so that no frame waits for the disk
        virtualTime,  // within its games' calls, and on their clocks
    };

    BuiltInBackend(const std::filesystem::path& folder, BackendConfig config, Pace pace);
    ~BuiltInBackend();

    std::shared_ptr<wire::Pipe> Accept(Privileges privileges);
    // Has it answer what has arrived.
    void Wake();

    // Virtual time, in milliseconds since the epoch. It never runs backwards.
    std::int64_t Now() const { return virtualNow_; }
    void Reach(std::int64_t time) { virtualNow_ = std::max(Now(), time); }

private:
    struct Guest;

    void Serve();
    void Work(std::stop_token stop);

    std::atomic<std::int64_t> virtualNow_ = 0;
    Backend backend_;
    std::list<Guest> guests_;

    std::mutex mutex_;  // for the next two
    std::list<Guest> arrivals_;
    bool woken_ = false;
    std::condition_variable_any wake_;
    std::jthread thread_;
};

}  // namespace backend
