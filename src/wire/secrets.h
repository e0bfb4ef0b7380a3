#pragma once

#include <string>
#include <string_view>

// Both give lower-case hexadecimal digits.
namespace wire {

inline constexpr std::size_t kSecretDigits = 64;

// From the system's secure source, never from the game's seed.
std::string RandomDigits(std::size_t count);
std::string Sha256(std::string_view bytes);

}  // namespace wire
