/*
 * Decides whether the sender of a room event may give it. Of sorts the code into a kind of sender,
 * and Allows tests the actual sender against that kind; a code that Of does not list is refused.
 */
#include "multiplayer/events/entitlement.h"

#include "multiplayer/events/room_event_codes.h"

Entitlement::Sender Entitlement::Of(std::uint8_t code) {
    switch (code) {
        case RoomEvent::kSendWarden:
        case RoomEvent::kSetLife:
        case RoomEvent::kShoot: return Sender::master;
        case RoomEvent::kIwantToSpawn:
        case RoomEvent::kUsePool:
        case RoomEvent::kIGrowTree:
        case RoomEvent::kItrashTree:
        case RoomEvent::kUpgrade: return Sender::owner;
        case RoomEvent::kKillMe: return Sender::masterOrBaseOwner;
        case RoomEvent::kForcePos: return Sender::anyone;
        default: return Sender::nobody;
    }
}

bool Entitlement::Allows(std::uint8_t code, int sender, bool fromMaster, int owner) {
    // Tested before the code, so a sender of 0 or less is refused even kForcePos.
    if (sender <= 0) return false;
    switch (Of(code)) {
        case Sender::master: return fromMaster;
        case Sender::owner: return sender == owner;
        case Sender::masterOrBaseOwner: return fromMaster || sender == owner;
        case Sender::anyone: return true;
        case Sender::nobody: break;
    }
    return false;
}
