#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

inline constexpr int kLongestName = 20;  // characters

// Strict UTF-8 without a NUL: what every store can hold.
bool IsText(std::string_view bytes);

// `typed` without the blanks at its ends; nothing when that is empty, too long or more than a line of text.
std::optional<std::string> DisplayName(std::string_view typed);

}  // namespace wire
