#pragma once

#include <string>

#include "wire/bounds.h"
#include "wire/messages.h"

namespace backend {

// What the room service accepts. Each check gives the reason for a refusal, or nothing.
namespace room_rules {

inline constexpr std::size_t kLongestName = 64;  // of a room, a player, a property, a path, a method or a scene
inline constexpr std::size_t kMostProperties = 8;
inline constexpr std::int64_t kMostPlayers = 16;
inline constexpr std::int64_t kLongestTtlMs = 60 * 60 * 1000;
inline constexpr std::size_t kMostValues = 32;     // in one event or call
inline constexpr std::size_t kLargestValue = 512;  // bytes of a text or a custom value
inline constexpr std::int64_t kViewsPerActor = 1000;
static_assert(wire::kLargestListedRoom >= 4 + kLongestName + 8 + 8 + 1 + 4 + kMostProperties * 2 * (4 + kLongestName));

using namespace wire::room_codes;

wire::Refusal Refused(std::string reason);

std::string ObjectionToName(const std::string& name, const char* what);
std::string ObjectionToNickname(const std::string& nickname);
std::string ObjectionToProperties(const std::vector<wire::Property>& properties);
std::string ObjectionToSettings(const wire::RoomSettings& settings);
std::string ObjectionToValues(const wire::Values& values);
std::string ObjectionToNumber(double number, const char* what);

}  // namespace room_rules

}  // namespace backend
