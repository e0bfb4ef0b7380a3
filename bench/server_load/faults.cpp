/*
 * Counts each fault under a mutex but keeps the words of the first five alone, so a flood of
 * failures takes little memory.
 */
#include "faults.h"

namespace {

constexpr std::size_t kKept = 5;

}  // namespace

void Faults::Add(const std::string& what) {
    const std::lock_guard lock(mutex_);
    ++count_;
    if (first_.size() < kKept) first_.push_back(what);
}

std::int64_t Faults::Count() const {
    const std::lock_guard lock(mutex_);
    return count_;
}

std::vector<std::string> Faults::First() const {
    const std::lock_guard lock(mutex_);
    return first_;
}
