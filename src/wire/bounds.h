#pragma once

#include <cstddef>
#include <cstdint>

// How much a backend takes from any one game, and so how far one game can make it grow. Each number stands well above
// what an honest game was measured to need over a 30-minute battle (docs/server.md gives the figures), so that only a
// broken or hostile one meets it.
namespace wire {

// Of one message's bytes. A game's largest was a commit of 6.9 KB, its largest answer 5.1 KB.
inline constexpr std::size_t kLargestRequest = 64 << 10;
inline constexpr std::size_t kLargestReply = 4 << 20;
// Keys from the root. A player's node went 5 deep.
inline constexpr std::size_t kDeepestNode = 16;

// A player's node, as the JSON that the store keeps: a veteran's held 1.9 KB.
inline constexpr std::size_t kLargestOwnNode = 256 << 10;

// Connections that have not signed in yet: a TLS handshake, then a proof on the storage lane. 1,000 first sign-ins
// a second that take a second each leave it half empty.
inline constexpr std::size_t kMostWaitingConnections = 2000;
inline constexpr double kSignInSeconds = 10;

// A connection's requests other than the room service's, on average and at once: a game sent at most 17 in one
// second, after a lost link, and 1.5 a second over a battle.
inline constexpr double kRequestsPerSecond = 100;
inline constexpr double kRequestsAtOnce = 1000;
// The room service's: a battle's heaviest fire was measured at 150 a second.
inline constexpr double kRoomRequestsPerSecond = 500;
inline constexpr double kRoomRequestsAtOnce = 1000;

// A battle caches every shot and hit, some 53 bytes each: up to 1,725 a minute, so some 52,000 in 30 minutes.
inline constexpr std::size_t kMostCachedItems = 250'000;
// Each battle is a room, and a server holds 2,000 of them; the lobby's list of them all must still fit in one reply.
inline constexpr std::size_t kMostRooms = 3000;
inline constexpr std::size_t kLargestListedRoom =
    1200;  // a name, the counts and eight properties, all at their longest
static_assert(kMostRooms * kLargestListedRoom < kLargestReply);

// Bytes that wait to be sent to one connection. A rejoin has a full cache sent at once, some 13 MB at its bound.
inline constexpr std::size_t kLargestBacklog = 32 << 20;
static_assert(kLargestBacklog > 2 * kMostCachedItems * 53 && kLargestBacklog > 4 * kLargestReply);

}  // namespace wire
