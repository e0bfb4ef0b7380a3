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

// At step `i` of a walk over `count` components (`member(j)` gives the j-th, or null): the lines of the one 16 steps
// ahead, and of the object of the one 8 ahead, whose own lines have come by then to say where that object is.
template <class Member>
void PrefetchAhead(std::size_t i, std::size_t count, std::size_t memberBytes, Member member) {
    constexpr std::size_t kAhead = 8;
    constexpr std::size_t kObjectBytes = 192;  // an object's place, watchers and components
    if (i + 2 * kAhead < count) Prefetch(member(i + 2 * kAhead), memberBytes);
    if (i + kAhead >= count) return;
    if (const auto* soon = member(i + kAhead)) Prefetch(&soon->gameObject(), kObjectBytes);
}
