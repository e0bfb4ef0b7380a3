/*
 * Tests the allocator by writing a known byte over each block it hands out and checking later that
 * the byte is still there. Take and Intact do the marking and the checking for both the
 * single-threaded and the threaded test. A separate test watches reuse and the count of bytes in
 * use. Free needs the size that was allocated, so the helpers pass it along.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include "platform/object_heap.h"

namespace {

struct Block {
    unsigned char* bytes;
    unsigned char mark;
};

void Fill(const Block& block, std::size_t size) {
    std::memset(block.bytes, block.mark, size);
}

bool Intact(const Block& block, std::size_t size) {
    return std::all_of(block.bytes, block.bytes + size, [&](unsigned char byte) { return byte == block.mark; });
}

Block Take(std::size_t size, unsigned char mark) {
    const Block block{static_cast<unsigned char*>(ObjectHeap::Allocate(size)), mark};
    Fill(block, size);
    return block;
}

// Frees every other one and takes as many again, then checks that no block was written over by another.
bool ServesWithoutOverlap(std::size_t size, unsigned char firstMark) {
    constexpr int kBlocks = 600;
    std::vector<Block> blocks;
    // Seven marks in turn give neighbours different bytes, so a write that spills over is noticed.
    for (int i = 0; i < kBlocks; ++i) blocks.push_back(Take(size, static_cast<unsigned char>(firstMark + i % 7)));
    for (int i = 1; i < kBlocks; i += 2) {
        ObjectHeap::Free(blocks[i].bytes, size);
        // This mark lies outside the first seven, so old contents cannot pass for the new.
        blocks[i] = Take(size, static_cast<unsigned char>(firstMark + 100));
    }
    const bool intact = std::ranges::all_of(blocks, [&](const Block& block) { return Intact(block, size); });
    std::ranges::sort(blocks, {}, &Block::bytes);
    bool apart = true;
    // Once sorted by address, comparing each block with the one before it is enough to find an
    // overlap.
    for (std::size_t i = 1; i < blocks.size(); ++i) apart = apart && blocks[i - 1].bytes + size <= blocks[i].bytes;
    for (const Block& block : blocks) ObjectHeap::Free(block.bytes, size);
    return intact && apart;
}

TEST(ObjectHeap, BlocksInUseNeverOverlapWhateverTheirSize) {
    // Small and odd sizes, the largest kept with the objects, and those that go to the ordinary heap.
    for (std::size_t size : {1, 8, 16, 17, 24, 296, 1023, 1024, 1025, 5000}) {
        // The mark is the size modulo 256, for example 136 for 5000. Wrapping does no harm, as the
        // marks need only differ from one another.
        EXPECT_TRUE(ServesWithoutOverlap(size, static_cast<unsigned char>(size))) << size << " bytes";
    }
}

// Under the address sanitizer every block comes from the ordinary heap, which keeps its own books.
TEST(ObjectHeap, AFreedBlockServesTheNextOfItsSizeAndLeavesTheCount) {
    const std::size_t before = ObjectHeap::BytesInUse();
    void* first = ObjectHeap::Allocate(40);
    const std::size_t taken = ObjectHeap::BytesInUse() - before;
    ObjectHeap::Free(first, 40);
    // Read before the second request, which would raise the count again.
    const std::size_t afterFree = ObjectHeap::BytesInUse();
    void* second = ObjectHeap::Allocate(40);
    ObjectHeap::Free(second, 40);
    if (ObjectHeap::kKeepsBlocks) {
        EXPECT_EQ(second, first);
        // A request for 40 bytes is counted as 48, so the count goes by more than the size asked
        // for.
        EXPECT_EQ(taken, 48u);
        EXPECT_EQ(afterFree, before);
    }
}

TEST(ObjectHeap, ThreadsTakingAndFreedAtOnceGetBlocksOfTheirOwn) {
    constexpr std::size_t kSize = 48;
    std::vector<std::thread> threads;
    // An array of bool gives each thread an element of its own to write. A vector of bool packs
    // its values into shared words, which would be a data race.
    std::array<bool, 4> intact{};
    for (int thread = 0; thread < 4; ++thread) {
        // The number is captured by value because the loop goes on changing it. The rest may be
        // held by reference, since the threads are joined before it goes.
        threads.emplace_back([&, thread] {
            std::vector<Block> blocks;
            for (int round = 0; round < 2000; ++round) {
                blocks.push_back(Take(kSize, static_cast<unsigned char>(thread + 1)));
                // Of the 2000 blocks, 667 are given back along the way, oldest first, so the
                // threads take and free at the same time.
                if (round % 3 == 0) {
                    ObjectHeap::Free(blocks.front().bytes, kSize);
                    blocks.erase(blocks.begin());
                }
            }
            intact[thread] = std::ranges::all_of(blocks, [&](const Block& block) { return Intact(block, kSize); });
            for (const Block& block : blocks) ObjectHeap::Free(block.bytes, kSize);
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_THAT(intact, testing::Each(true));
}

}  // namespace
