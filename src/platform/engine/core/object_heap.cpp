/*
 * Serves small objects from one reserved region and leaves the rest to the ordinary heap. Sizes
 * are rounded up to classes of 16 bytes; each class cuts its blocks from chunks of its own and
 * reuses freed ones through a linked list. Memory given to a class stays with it. One mutex guards
 * the lists, the chunks and the count of bytes in use.
 */
#include "platform/object_heap.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <utility>

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
// Class 0 stays empty, since the smallest request already rounds up to class 1.
constexpr std::size_t kClasses = kLargest / kGrain + 1;
constexpr std::size_t kChunk = std::size_t{64} << 10;    // taken for one size at a time
constexpr std::size_t kReserved = std::size_t{1} << 30;  // address space only: pages come as they are first touched

class Heap {
public:
    Heap() {
        void* region =
            mmap(nullptr, kReserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        // The bounds stay null, so Owns is false for every block.
        if (region == MAP_FAILED) return;  // then everything goes to the ordinary heap
        madvise(region, kReserved, MADV_HUGEPAGE);
        begin_ = next_ = static_cast<char*>(region);
        end_ = begin_ + kReserved;
    }

    void* Allocate(std::size_t bytes) {
        const std::size_t size = Class(bytes);
        const std::lock_guard lock(mutex_);
        const std::size_t blockBytes = size * kGrain;
        if (FreeBlock*& free = free_[size]) {
            inUse_ += blockBytes;
            // The last block freed is the first to be reused; its own first bytes held the link to
            // the next.
            return std::exchange(free, free->next);
        }
        Chunk& chunk = chunks_[size];
        // What is left of the old chunk is given up: 64 KiB holds 1365 blocks of 48 bytes, with 16
        // bytes over.
        if (chunk.next + blockBytes > chunk.end) {
            if (next_ + kChunk > end_) return nullptr;
            chunk = {next_, next_ + kChunk};
            next_ += kChunk;
        }
        inUse_ += blockBytes;
        return std::exchange(chunk.next, chunk.next + blockBytes);
    }

    // Needs no lock, as the bounds do not change after construction.
    bool Owns(const void* block) const { return block >= begin_ && block < end_; }

    void Free(void* block, std::size_t bytes) {
        const std::size_t size = Class(bytes);
        const std::lock_guard lock(mutex_);
        inUse_ -= size * kGrain;
        free_[size] = new (block) FreeBlock{free_[size]};
    }

    std::size_t InUse() {
        const std::lock_guard lock(mutex_);
        return inUse_;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        char* next = nullptr;
        char* end = nullptr;
    };

    // Rounds up to whole grains: 40 bytes give class 3, a block of 48. Even 0 bytes get room for
    // the link of a free block.
    static std::size_t Class(std::size_t bytes) { return (std::max(bytes, sizeof(FreeBlock)) + kGrain - 1) / kGrain; }

    std::mutex mutex_;
    char* begin_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::array<FreeBlock*, kClasses> free_{};
    std::array<Chunk, kClasses> chunks_{};
    std::size_t inUse_ = 0;
};

// Never destroyed, since objects may still be freed while the program exits.
Heap& TheHeap() {
    static Heap* heap = new Heap;
    return *heap;
}

}  // namespace

void* ObjectHeap::Allocate(std::size_t bytes) {
    if (ObjectHeap::kKeepsBlocks && bytes <= kLargest) {
        if (void* block = TheHeap().Allocate(bytes)) return block;
    }
    return ::operator new(bytes);
}

void ObjectHeap::Free(void* block, std::size_t bytes) {
    // The address decides, not the size, because a small block comes from the ordinary heap once
    // the region is used up. `bytes` must fall in the same class as when the block was allocated,
    // or it joins the wrong list.
    if (ObjectHeap::kKeepsBlocks && TheHeap().Owns(block)) return TheHeap().Free(block, bytes);
    ::operator delete(block);
}

std::size_t ObjectHeap::BytesInUse() {
    return ObjectHeap::kKeepsBlocks ? TheHeap().InUse() : 0;
}
