#include "platform/date_time.h"

#include <fmt/chrono.h>

#include <ctime>

#include "platform/device.h"

namespace {

using namespace std::chrono;

// How some regions write a moment. No text fits two of these, so a stored one keeps its meaning when the region
// changes.
struct Notation {
    std::string_view regions;
    const char* pattern;
};
constexpr Notation kNotations[] = {
    {"US PH", "%-m/%-d/%Y %-I:%M:%S %p"},
    {"RU BY KZ UA DE AT CH PL", "%d.%m.%Y %H:%M:%S"},
    {"KR CN JP TW CA SE", "%Y-%m-%d %H:%M:%S"},
    {"elsewhere", "%d/%m/%Y %H:%M:%S"},
};

const Notation& NotationOf(std::string_view region) {
    for (const Notation& notation : kNotations) {
        if (notation.regions.find(region) != std::string_view::npos) return notation;
    }
    return *std::rbegin(kNotations);
}

std::string Written(local_seconds time, const char* pattern) {
    const std::tm fields = fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count()));
    char text[64];
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    for (const Notation& notation : kNotations) {
        std::tm fields{};
        if (!strptime(terminated.c_str(), notation.pattern, &fields)) continue;
        const local_seconds time{seconds(timegm(&fields))};
        // Writing it back exposes trailing text, and days such as 31 February that would roll over.
        if (Written(time, notation.pattern) == text) return DateTime(time);
    }
    return std::nullopt;
}

std::string DateTime::ToText() const {
    return Written(time_, NotationOf(Device::RegionName()).pattern);
}

std::string DateTime::DayMonthYear() const {
    return Written(time_, "%d/%m/%Y");
}

double DateTime::DaysSince(DateTime earlier) const {
    return duration<double, days::period>(time_ - earlier.time_).count();
}
