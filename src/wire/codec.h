#pragma once

#include <stdexcept>

#include "wire/messages.h"

// The messages' bytes. Both directions hold to the same bounds, so whatever encodes also decodes.
namespace wire {

inline constexpr std::size_t kLargestRequest = 64 << 10;
inline constexpr std::size_t kLargestReply = 4 << 20;
inline constexpr std::size_t kDeepestNode = 16;

class Malformed : public std::runtime_error {
    using runtime_error::runtime_error;
};

// For `Request`, `Reply`, and the `std::vector<Commit>` that a game keeps on disk. Both throw `Malformed`.
template <class Message>
std::string Encode(const Message& message);
template <class Message>
Message Decode(std::string_view bytes);

}  // namespace wire
