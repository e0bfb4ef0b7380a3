#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace backend {

// So many requests a second on average, and a burst of so many at once: each request spends one, and the budget
// fills again with time up to the burst.
class RateBudget {
public:
    RateBudget(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), left_(burst) {}

    // False, and nothing spent, when the budget is empty.
    bool Spend(std::int64_t nowMs) {
        if (lastMs_) left_ = std::min(burst_, left_ + static_cast<double>(nowMs - *lastMs_) / 1000 * perSecond_);
        lastMs_ = std::max(nowMs, lastMs_.value_or(nowMs));
        if (left_ < 1) return false;
        left_ -= 1;
        return true;
    }

private:
    double perSecond_;
    double burst_;
    double left_;
    std::optional<std::int64_t> lastMs_;
};

}  // namespace backend
