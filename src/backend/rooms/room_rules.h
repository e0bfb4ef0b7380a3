#pragma once

#include <string>

#include "wire/messages.h"

// What the room service accepts. Each check gives the reason for a refusal, or nothing.
namespace room_rules {

inline constexpr std::size_t kLongestName = 64;  // of a room, a player, a property, a path, a method or a scene
inline constexpr std::size_t kMostProperties = 8;
inline constexpr std::int64_t kMostPlayers = 16;
inline constexpr std::int64_t kLongestTtlMs = 60 * 60 * 1000;
inline constexpr std::size_t kMostRooms = 1000;
inline constexpr std::size_t kMostCachedItems = 50'000;  // a battle caches every shot and hit
inline constexpr std::size_t kMostValues = 32;           // in one event or call
inline constexpr std::size_t kLargestValue = 512;        // bytes of a text or a custom value
inline constexpr std::int64_t kViewsPerActor = 1000;
// Requests of one link: a battle's heaviest fire was measured at 150 a second.
inline constexpr double kRequestsPerSecond = 500;
inline constexpr double kRequestsAtOnce = 1000;

using namespace wire::room_codes;

wire::Refusal Refused(std::string reason);

std::string ObjectionToName(const std::string& name, const char* what);
std::string ObjectionToNickname(const std::string& nickname);
std::string ObjectionToProperties(const std::vector<wire::Property>& properties);
std::string ObjectionToSettings(const wire::RoomSettings& settings);
std::string ObjectionToValues(const wire::Values& values);
std::string ObjectionToNumber(double number, const char* what);

}  // namespace room_rules
