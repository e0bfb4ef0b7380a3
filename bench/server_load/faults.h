#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// What went wrong in a run, from any thread: how often, and the first few cases in words.
class Faults {
public:
    void Add(const std::string& what);
    std::int64_t Count() const;
    std::vector<std::string> First() const;

private:
    mutable std::mutex mutex_;
    std::int64_t count_ = 0;
    std::vector<std::string> first_;
};
