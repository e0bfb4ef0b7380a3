/*
 * Keeps one queue for each end under a single mutex and stamps each message with the time it falls
 * due. That clock moves only when `Advance` is called, so delays can be played out exactly.
 */
#include "wire/pipe.h"

namespace wire {

void Pipe::SendTo(End end, std::string message) {
    const std::lock_guard lock(mutex_);
    if (open_) boundFor_[end].push_back({now_ + delay_, std::move(message)});
}

std::optional<std::string> Pipe::ReceiveAt(End end) {
    const std::lock_guard lock(mutex_);
    auto& parcels = boundFor_[end];
    // Only the front is looked at, which keeps the order: sent at 0 with delay 5, then with delay
    // 1, both arrive at 5.
    if (parcels.empty() || parcels.front().due > now_) return std::nullopt;
    std::string message = std::move(parcels.front().message);
    parcels.pop_front();
    return message;
}

bool Pipe::EndedAt(End end) const {
    const std::lock_guard lock(mutex_);
    return !open_ && boundFor_[end].empty();
}

void Pipe::SetDelay(double seconds) {
    const std::lock_guard lock(mutex_);
    delay_ = seconds;
}

void Pipe::Advance(double seconds) {
    const std::lock_guard lock(mutex_);
    now_ += seconds;
}

void Pipe::Close() {
    const std::lock_guard lock(mutex_);
    open_ = false;
    // The game's queue stays, so `EndedAt(game)` turns true only once that queue is drained.
    boundFor_[backend].clear();
}

void Pipe::Cut() {
    const std::lock_guard lock(mutex_);
    open_ = false;
    for (auto& parcels : boundFor_) parcels.clear();
}

}  // namespace wire
