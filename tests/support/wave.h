/*
 * Builds a WAV file in memory, as nested chunks of a tag, a body length and the body.
 */
#pragma once

#include <cstdint>
#include <string>

// A WAV file, 16-bit mono, whose every sample is `level`.
inline std::string SteadyWave(double seconds, std::int16_t level = 0, std::uint32_t frameRate = 100) {
    // Lowest byte first, as WAV wants: 100 in 4 bytes is 64 00 00 00 in hex.
    const auto bytesOf = [](std::size_t number, int count) {
        std::string bytes;
        for (int byte = 0; byte < count; ++byte) bytes += static_cast<char>(number >> (8 * byte));
        return bytes;
    };
    const auto chunk = [&](const char* tag, const std::string& body) { return tag + bytesOf(body.size(), 4) + body; };

    // Rounds up to whole samples: 0.015 seconds at 100 a second asks for 3 bytes and gets 4.
    std::string samples;
    while (samples.size() < 2 * seconds * frameRate) samples += bytesOf(level, 2);
    const std::string format = bytesOf(1, 2) + bytesOf(1, 2) + bytesOf(frameRate, 4) + bytesOf(2 * frameRate, 4) +
                               bytesOf(2, 2) + bytesOf(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}
