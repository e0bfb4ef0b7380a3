#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A date and a time of day as the device's own clock shows them, to the second.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::chrono::local_seconds time) : time_(time) {}

    // Reads what `ToText` wrote, in this region or in any other.
    static std::optional<DateTime> Parse(std::string_view text);

    // The short date and long time of the device's region: "3/14/2026 9:05:00 PM", "14/03/2026 21:05:00".
    std::string ToText() const;
    // "dd/MM/yyyy", whatever the region.
    std::string DayMonthYear() const;

    DateTime AddDays(int days) const { return DateTime(time_ + std::chrono::days(days)); }
    // With the fraction; negative when `earlier` is in fact later.
    double DaysSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::local_seconds time_{};
};
