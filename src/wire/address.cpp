#include "wire/address.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

wire::Address wire::Address::Parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    std::string host(text.substr(0, colon));
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    if (bracketed) host = host.substr(1, host.size() - 2);
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto* allowed = bracketed ? "0123456789abcdef.:" : "0123456789abcdefghijklmnopqrstuvwxyz.-_";

    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto digits = std::from_chars(colon == text.npos ? end : text.data() + colon + 1, end, port);
    if (host.empty() || host.find_first_not_of(allowed) != host.npos || digits.ec != std::errc() || digits.ptr != end) {
        throw std::invalid_argument(std::string(text) + " is not HOST:PORT");
    }
    return {host, port};
}

std::string wire::Address::ToText() const {
    return (host.find(':') == host.npos ? host : '[' + host + ']') + ':' + std::to_string(port);
}
