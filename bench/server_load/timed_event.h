#pragma once

#include <chrono>
#include <optional>

#include "wire/room_messages.h"

// An event of about a battle's size, which carries the moment it was sent on this process's steady clock.
wire::RaiseEvent TimedEvent(std::int64_t sequence);
// How long ago the event that holds these values was sent; nothing if they hold no moment.
std::optional<std::chrono::nanoseconds> SinceSent(const wire::Values& content);
