#pragma once

#include <string>

// How the game stands with its backend, for telling the player why something does not go on.
namespace BackendLink {

enum class Trouble {
    none,
    unreachable,
    untrusted,  // the server's certificate is not the one that this device knows
    storage,    // the backend cannot read or write its database
    refused,
};

// The latest, until something succeeds again.
Trouble CurrentTrouble();

}  // namespace BackendLink
