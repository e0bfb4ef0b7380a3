#pragma once

#include <cstdint>

// The codes of the room events of an online battle. They are the wire's, so they never change.
namespace RoomEvent {

inline constexpr std::uint8_t kIwantToSpawn = 1;  // a batch, to the master client
inline constexpr std::uint8_t kUsePool = 3;
inline constexpr std::uint8_t kSendWarden = 4;  // the master's numbered batch, to all
inline constexpr std::uint8_t kForcePos = 5;
inline constexpr std::uint8_t kKillMe = 11;
inline constexpr std::uint8_t kSetLife = 13;
inline constexpr std::uint8_t kIGrowTree = 20;
inline constexpr std::uint8_t kItrashTree = 21;
inline constexpr std::uint8_t kShoot = 31;
inline constexpr std::uint8_t kUpgrade = 40;

}  // namespace RoomEvent
