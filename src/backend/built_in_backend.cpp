/*
 * Serves games through pipes, on a thread of its own in real time or inside the caller's Wake in
 * virtual time. Accept leaves a new guest among the arrivals under the mutex; Serve moves it to
 * the guests, passes each waiting message to its session, and drops guests whose pipe has ended.
 */
#include "backend/built_in_backend.h"

#include "backend/store/sqlite_store.h"

namespace backend {

struct BuiltInBackend::Guest : wire::Peer {
    // The session is given a reference to this guest, so a guest must keep its address; std::list
    // sees to that.
    Guest(Backend& backend, Privileges privileges) : session(backend, *this, std::move(privileges)) {}

    void Send(std::string message) override { pipe->SendTo(wire::Pipe::game, std::move(message)); }
    void Close() override { pipe->Close(); }

    std::shared_ptr<wire::Pipe> pipe = std::make_shared<wire::Pipe>();
    Session session;
};

BuiltInBackend::BuiltInBackend(const std::filesystem::path& folder, BackendConfig config, Pace pace)
    : backend_{std::move(config), OpenSqliteStore(folder),
               [this, pace] { return pace == Pace::realTime ? Backend::SystemTime() : Now(); }} {
    if (pace == Pace::realTime) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

// The thread is the last member and so the first destroyed: it is told to stop and joined while
// all that it uses still exists.
BuiltInBackend::~BuiltInBackend() = default;

std::shared_ptr<wire::Pipe> BuiltInBackend::Accept(Privileges privileges) {
    const std::lock_guard lock(mutex_);
    return arrivals_.emplace_back(backend_, std::move(privileges)).pipe;
}

void BuiltInBackend::Wake() {
    if (!thread_.joinable()) return Serve();
    const std::lock_guard lock(mutex_);
    woken_ = true;
    wake_.notify_one();
}

void BuiltInBackend::Work(std::stop_token stop) {
    const auto woken = [this] { return woken_; };
    // Each round starts with the mutex held, but Serve runs without it, because it locks the mutex
    // itself.
    for (std::unique_lock lock(mutex_);; lock.lock()) {
        // The rooms' times run out also while no game says anything.
        if (const auto due = backend_.rooms.NextDue()) {
            const auto wait = std::chrono::milliseconds(*due - Backend::SystemTime());
            wake_.wait_until(lock, stop, std::chrono::steady_clock::now() + wait, woken);
        } else {
            wake_.wait(lock, stop, woken);
        }
        if (stop.stop_requested()) return;
        // Cleared before Serve, so that a Wake during Serve causes another round instead of being
        // lost.
        woken_ = false;
        lock.unlock();
        Serve();
    }
}

void BuiltInBackend::Serve() {
    backend_.rooms.Expire();
    {
        const std::lock_guard lock(mutex_);
        guests_.splice(guests_.end(), arrivals_);
    }
    for (Guest& guest : guests_) {
        while (const auto message = guest.pipe->ReceiveAt(wire::Pipe::backend)) guest.session.Receive(*message);
    }
    guests_.remove_if([](const Guest& guest) { return guest.pipe->EndedAt(wire::Pipe::backend); });
}

}  // namespace backend
