#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// Durations that a phase measured, and their order statistics in microseconds.
class Samples {
public:
    void Add(std::chrono::nanoseconds duration) {
        nanoseconds_.push_back(duration.count());
        sorted_ = false;
    }
    void Merge(const Samples& other);
    std::size_t Count() const { return nanoseconds_.size(); }
    // `fraction` from 0 to 1; 0 when there are none.
    double Microseconds(double fraction);

private:
    std::vector<std::int64_t> nanoseconds_;
    bool sorted_ = false;
};

// One figure a line: "NAME: VALUE UNIT".
void Print(const std::string& name, double value, const std::string& unit);
void Print(const std::string& name, std::int64_t count);
// In percent.
inline double Share(double part, double whole) {
    constexpr double kPercent = 100;
    return part / whole * kPercent;
}
