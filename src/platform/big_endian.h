#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// The bytes of a custom network type, the most significant first.

struct BigEndianWriter {
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Float(float value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            Byte(static_cast<std::uint8_t>(std::bit_cast<std::uint32_t>(value) >> shift));
    }

    std::vector<std::uint8_t> bytes;
};

// Throws `std::out_of_range` at the end of the bytes.
struct BigEndianReader {
    std::uint8_t Byte() {
        if (bytes.empty()) throw std::out_of_range("the payload is shorter than it announces");
        const std::uint8_t value = bytes.front();
        bytes = bytes.subspan(1);
        return value;
    }
    float Float() {
        std::uint32_t bits = 0;
        for (int count = 0; count < 4; ++count) bits = bits << 8 | Byte();
        return std::bit_cast<float>(bits);
    }

    std::span<const std::uint8_t> bytes;
};
