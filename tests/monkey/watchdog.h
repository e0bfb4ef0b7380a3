#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Aborts the process when a step runs longer than its bound of wall-clock time, and, on that or on any crash, writes
// the line that the last `Step` gave, so that a failure names its seed and step.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds bound);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

    // What is being done from now on, such as "seed 3, step 120: tap BattleButton".
    void Step(const std::string& doing);
    // Between steps no bound holds.
    void Idle();

private:
    void Watch();

    std::chrono::seconds bound_;
    std::atomic<std::int64_t> startedAt_{0};  // of the step, in steady-clock nanoseconds; 0 when idle
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};
