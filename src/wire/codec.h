#pragma once

#include <stdexcept>

#include "wire/bounds.h"
#include "wire/messages.h"

// The messages' bytes. Both directions hold to the same bounds, so whatever encodes also decodes.
namespace wire {

class Malformed : public std::runtime_error {
    using runtime_error::runtime_error;
};

// For `Request`, `Reply`, and the `std::vector<Commit>` that a game keeps on disk. Both throw `Malformed`.
template <class Message>
std::string Encode(const Message& message);
template <class Message>
Message Decode(std::string_view bytes);

}  // namespace wire
