#pragma once

#include <cstddef>
#include <cstdint>

// A walk through a crowd meets its members all over memory. Asking for the lines of those a few steps ahead lets their
// fetches overlap with the work on the one at hand. Asking never faults, whatever the address.
inline void Prefetch(const void* object, std::size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(object);
    for (std::uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}
