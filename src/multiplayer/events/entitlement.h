#pragma once

#include <cstdint>

// Who may give the room event of a code: the master client decides batches' numbers, shots, damage and deaths by
// damage; each player speaks for their own batches, trees and base.
class Entitlement {
public:
    enum class Sender { nobody, master, owner, masterOrBaseOwner, anyone };

    static Sender Of(std::uint8_t code);
    // `owner` is the actor that owns what the event names; for a warden's death, the owner of the base it walked to.
    // `fromMaster`: the sender was the master client when the room passed the event on.
    static bool Allows(std::uint8_t code, int sender, bool fromMaster, int owner);
};
