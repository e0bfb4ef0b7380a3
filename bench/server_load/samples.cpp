/*
 * Gathers durations, gives their percentiles in microseconds and prints figures, one a line.
 * Sorting waits until a percentile is asked for, and is skipped while the order still holds.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <utility>

void Samples::Merge(const Samples& other) {
    nanoseconds_.insert(nanoseconds_.end(), other.nanoseconds_.begin(), other.nanoseconds_.end());
    sorted_ = false;
}

double Samples::Microseconds(double fraction) {
    constexpr double kPerMicrosecond = 1000;
    if (nanoseconds_.empty()) return 0;
    if (!std::exchange(sorted_, true)) std::ranges::sort(nanoseconds_);
    // The nearest rank, counted from 1: of 5 samples, 0.5 gives 2.5, so the third smallest. The
    // clamp keeps a fraction of 0 on the first.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(nanoseconds_.size())));
    return static_cast<double>(nanoseconds_[std::clamp<std::size_t>(rank, 1, nanoseconds_.size()) - 1]) /
           kPerMicrosecond;
}

void Print(const std::string& name, double value, const std::string& unit) {
    constexpr double kWhole = 100;  // from there on, a tenth says nothing
    // 12.34 prints as 12.3, and 250.4 as 250.
    std::cout << name << ": " << std::fixed << std::setprecision(std::abs(value) < kWhole ? 1 : 0) << value
              << (unit.empty() ? "" : " ") << unit << std::endl;
}

void Print(const std::string& name, std::int64_t count) {
    std::cout << name << ": " << count << std::endl;
}
