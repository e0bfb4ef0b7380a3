/*
 * Watches from its own thread that a named step returns in time, and has the name written when the
 * process dies. Step puts the name in a global buffer and the start in an atomic, which the thread
 * holds against the clock. The buffer serves the whole process, so the latest Step of any watchdog
 * is the one named.
 */
#include "monkey/watchdog.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The last words, kept ready so that a signal handler writes them without allocating.
char lastStep[512] = "the monkey has not started";

void Say(const char* what) {
    std::ignore = write(STDERR_FILENO, what, std::strlen(what));
}

void SayTheLastStep() {
    Say("\nmonkey: the last step was ");
    Say(lastStep);
    Say("\n");
}

extern "C" void OnFatalSignal(int signal) {
    SayTheLastStep();
    // With the default action back, the raised signal ends the process as the crash itself would
    // have.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void HearCrashes() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(SayTheLastStep);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnFatalSignal);
#endif
}

std::int64_t Now() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

}  // namespace

Watchdog::Watchdog(std::chrono::seconds bound) : bound_(bound) {
    HearCrashes();
    thread_ = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Watchdog::Step(const std::string& doing) {
    const std::size_t length = std::min(doing.size(), sizeof lastStep - 1);
    // Zero while the name changes, so that a check made meanwhile finds the watchdog idle.
    startedAt_ = 0;
    std::memcpy(lastStep, doing.data(), length);
    lastStep[length] = '\0';
    startedAt_ = Now();
}

void Watchdog::Idle() {
    startedAt_ = 0;
}

void Watchdog::Watch() {
    const std::int64_t bound = std::chrono::nanoseconds(bound_).count();
    std::unique_lock lock(mutex_);
    // Looks once a second, so a hang is reported up to about a second past the bound.
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
        const std::int64_t started = startedAt_;
        if (started == 0 || Now() - started < bound) continue;
        Say("\nmonkey: a step has not returned within its bound of wall-clock time, so the game hangs");
        SayTheLastStep();
        std::abort();
    }
}
