#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target defines. The fuzzer calls the first; the replay program calls it too, on each file of the
// target's corpus, and writes the second's inputs there to start the corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::vector<std::string> FuzzSeeds();

// What must hold whatever the input: a breach stops the run with its cause, and the fuzzer keeps the input.
inline void Expect(bool holds, const char* otherwise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", otherwise);
    std::abort();
}

// The input, read from the front. Past its end every number is 0 and every piece is empty.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : left_(reinterpret_cast<const char*>(data), size) {}

    bool AtEnd() const { return left_.empty(); }
    std::uint8_t Byte() {
        const std::string_view piece = Take(1);
        return piece.empty() ? 0 : static_cast<std::uint8_t>(piece.front());
    }
    // Big-endian, as the wire writes numbers.
    std::uint64_t Unsigned(int bytes) {
        std::uint64_t number = 0;
        while (bytes-- > 0) number = number << 8 | Byte();
        return number;
    }
    std::string_view Take(std::size_t size) {
        const std::string_view piece = left_.substr(0, size);
        left_.remove_prefix(piece.size());
        return piece;
    }

private:
    std::string_view left_;
};
