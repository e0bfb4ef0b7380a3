#pragma once

#include <cstdint>
#include <string>

// Tells the backend's operator what players do. Nothing comes back, and an event may be lost with the link.
namespace Analytics {

inline constexpr auto kEventTutorialComplete = "tutorial_complete";
inline constexpr auto kParameterQuantity = "quantity";

void LogEvent(const std::string& name);
void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value);

}  // namespace Analytics
