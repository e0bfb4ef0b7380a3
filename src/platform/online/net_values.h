#pragma once

#include <optional>

#include "platform/rooms.h"
#include "wire/room_messages.h"

// How the values that players send each other travel. Each keeps its kind, so that a receiver sees the layout the
// sender meant; a value that the room service could not carry as it is has no form on the wire.
namespace NetValuesOnWire {

// Empty when one of them cannot travel: a float that is not finite.
std::optional<wire::Values> ToWire(const NetValues& values);
// Empty when one of them is out of its kind's range.
std::optional<NetValues> FromWire(const wire::Values& values);

}  // namespace NetValuesOnWire
