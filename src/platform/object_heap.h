#pragma once

#include <cstddef>

// Where the engine's objects, their lists and their handles' shared state live: blocks of a size side by side, in
// memory that the system may back with large pages, so that a crowd takes few pages and is not strewn among everything
// else on the heap. Any thread may use it. Larger blocks, and every block under the address sanitizer, go to the
// ordinary heap.
namespace ObjectHeap {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeepsBlocks = false;  // so that the sanitizer still watches every object
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kKeepsBlocks = false;
#else
inline constexpr bool kKeepsBlocks = true;
#endif
#else
inline constexpr bool kKeepsBlocks = true;
#endif

void* Allocate(std::size_t bytes);
// With the size that was asked for.
void Free(void* block, std::size_t bytes);
// Of the blocks kept here; the ordinary heap counts the others.
std::size_t BytesInUse();

// For the standard containers and `std::allocate_shared`.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace ObjectHeap
