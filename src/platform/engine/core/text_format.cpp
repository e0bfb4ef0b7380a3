/*
 * Turns numbers into text and text into whole numbers, independent of the locale.
 */
#include "platform/text_format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

// Adding zero turns a negative zero into a plain one.
void detail::AppendText(std::string& text, float part) {
    text += fmt::format("{}", part + 0.f);
}

void detail::AppendText(std::string& text, double part) {
    text += fmt::format("{}", part + 0.);
}

std::string TwoDigits(double value) {
    const long long whole = std::llround(value);
    // The sign is written apart so that it does not use up the width: -5 becomes "-05".
    return fmt::format("{}{:02}", whole < 0 ? "-" : "", std::llabs(whole));
}

std::string ClockText(double seconds) {
    // Drops the fraction: 3725.9 becomes "01:02:05". Hours run on past 24.
    const auto whole = static_cast<long long>(seconds);
    return Text(TwoDigits(whole / 3600), ':', TwoDigits(whole / 60 % 60), ':', TwoDigits(whole % 60));
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12a", an empty text and a value out of range all give
    // nothing.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}
