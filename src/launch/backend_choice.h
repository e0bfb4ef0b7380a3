#pragma once

#include "platform/engine/engine.h"

namespace backend {
class BuiltInBackend;
}

// Has the game play on a backend in its own process: `shared`, or else its own, in its data folder. `profile` is the
// JSON that the player's node holds before the first sign-in; a bad one throws `std::invalid_argument`.
void UseBuiltInBackend(EngineOptions& options, const std::string& profile = "{}",
                       std::shared_ptr<backend::BuiltInBackend> shared = nullptr);

// Has it play on the server at HOST:PORT instead. A bad address throws `std::invalid_argument`.
void UseServer(EngineOptions& options, const std::string& address);
