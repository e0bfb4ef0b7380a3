#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Integers and texts that the device keeps across runs. A write is seen by the next read at once, and is on disk when
// the frame ends.
namespace Preferences {

using Value = std::variant<std::int32_t, std::string>;

// A key that is missing, or holds the other kind of value, gives `fallback`.
std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
std::string GetString(std::string_view key, std::string fallback = "");
std::optional<Value> Find(std::string_view key);
bool HasKey(std::string_view key);

void SetInt(std::string_view key, std::int32_t value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace Preferences
