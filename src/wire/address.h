#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wire {

struct Address {
    // "example.org:7457", "127.0.0.1:0" or "[::1]:7457". Throws `std::invalid_argument`.
    static Address Parse(std::string_view text);
    std::string ToText() const;

    std::string host;  // lower-case letters, digits and ".-_:" only
    std::uint16_t port = 0;
};

}  // namespace wire
