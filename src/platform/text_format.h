#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace detail {
inline void AppendText(std::string& text, std::string_view part) {
    text += part;
}
inline void AppendText(std::string& text, char part) {
    text += part;
}
void AppendText(std::string& text, float part);
void AppendText(std::string& text, double part);
void AppendText(std::string& text, std::integral auto part) {
    text += std::to_string(part);
}
}  // namespace detail

// Joins texts and numbers. A real number takes its shortest form: 25, 0.5.
template <class... Parts>
std::string Text(const Parts&... parts) {
    std::string text;
    (detail::AppendText(text, parts), ...);
    return text;
}

// The nearest whole number, with at least two digits: 4.6 gives "05".
std::string TwoDigits(double value);

// The whole hours, minutes and seconds of a duration: "00:02:41".
std::string ClockText(double seconds);

// The number that the whole text spells, if it spells one.
std::optional<std::int64_t> ParseInteger(std::string_view text);
