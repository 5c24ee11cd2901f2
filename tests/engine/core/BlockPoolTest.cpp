#include "engine/core/BlockPool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

bool AlignedTo(const void* p, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

TEST(BlockPoolTest, FreedBlockIsServedAgainToTheSameClassWithoutTouchingTheHeap) {
    BlockPool pool;
    void* a = pool.Allocate(40, 16);
    pool.Free(a);
    EXPECT_EQ(pool.Allocate(48, 16), a);  // 40 and 48 share a class
    void* b = pool.Allocate(40, 16);      // the class's only block is taken: a fresh one
    EXPECT_NE(b, a);
    void* c = pool.Allocate(49, 16);  // the next class has none of its own yet
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(pool.stats().freshBlocks, 3u);
    pool.Free(a);
    pool.Free(b);
    pool.Free(c);
    EXPECT_EQ(pool.stats().liveBlocks, 0u);

    // Back in use, the same set of sizes takes nothing new.
    a = pool.Allocate(33, 16);
    b = pool.Allocate(48, 16);
    c = pool.Allocate(64, 16);
    EXPECT_EQ(pool.stats().freshBlocks, 3u);
    for (void* p : {a, b, c}) {
        pool.Free(p);
    }
}

TEST(BlockPoolTest, ReserveTopsUpEveryClassUpToTheGivenSize) {
    BlockPool pool;
    void* held = pool.Allocate(16, 16);
    pool.Free(held);  // one of the smallest class is free already
    pool.Reserve(64, 3);
    EXPECT_EQ(pool.stats().freshBlocks, 1u + 2u + 3u * 3u);  // 16 topped up; 32, 48, 64 made
    pool.Reserve(64, 3);
    EXPECT_EQ(pool.stats().freshBlocks, 12u);

    std::vector<void*> blocks;
    for (std::size_t size : {16u, 32u, 48u, 64u}) {
        for (int i = 0; i < 3; ++i) {
            blocks.push_back(pool.Allocate(size, 16));
        }
    }
    EXPECT_EQ(pool.stats().freshBlocks, 12u);
    blocks.push_back(pool.Allocate(80, 16));  // above what was reserved
    EXPECT_EQ(pool.stats().freshBlocks, 13u);
    for (void* p : blocks) {
        pool.Free(p);
    }
}

// Unlike Reserve, Stock counts blocks in use too: stocking again while they are out makes none.
TEST(BlockPoolTest, StockMakesBlocksUntilTheClassHasMadeThatManyInAll) {
    BlockPool pool;
    pool.Stock(40, 2);
    EXPECT_EQ(pool.stats().freshBlocks, 2u);
    void* a = pool.Allocate(48, 16);  // the same class
    void* b = pool.Allocate(33, 16);
    pool.Stock(48, 2);
    EXPECT_EQ(pool.stats().freshBlocks, 2u);
    pool.Stock(48, 3);
    EXPECT_EQ(pool.stats().freshBlocks, 3u);
    pool.Stock(BlockPool::kLargest + 1, 4);  // not pooled: nothing to stock
    EXPECT_EQ(pool.stats().freshBlocks, 3u);
    pool.Free(a);
    pool.Free(b);
}

TEST(BlockPoolTest, EveryBlockIsAlignedAndHoldsItsSizeUntilFreed) {
    BlockPool pool;
    struct Case {
        std::size_t size, alignment;
    };
    std::vector<Case> cases;
    for (std::size_t size = 0; size <= BlockPool::kLargest + 64; size += 7) {
        cases.push_back({size, 16});
    }
    for (std::size_t alignment : {1u, 4u, 8u, 16u, 32u, 64u, 128u}) {
        cases.push_back({100, alignment});
        cases.push_back({BlockPool::kLargest * 2, alignment});
    }
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        void* p = pool.Allocate(cases[i].size, cases[i].alignment);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(AlignedTo(p, std::max<std::size_t>(cases[i].alignment, 16)))
            << cases[i].size << " aligned to " << cases[i].alignment;
        std::memset(p, static_cast<int>(i & 0xff), cases[i].size);
        blocks.push_back(p);
    }
    // No block overlaps another: each still holds its own pattern.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        for (std::size_t b = 0; b < cases[i].size; ++b) {
            ASSERT_EQ(bytes[b], i & 0xff) << "block " << i << " byte " << b;
        }
    }
    EXPECT_EQ(pool.stats().liveBlocks, cases.size());
    for (void* p : blocks) {
        pool.Free(p);
    }
    pool.Free(nullptr);
    EXPECT_EQ(pool.stats().liveBlocks, 0u);
}

TEST(BlockPoolTest, LargeAndOveralignedBlocksGoStraightBackToTheHeap) {
    BlockPool pool;
    for (int i = 0; i < 3; ++i) {
        pool.Free(pool.Allocate(BlockPool::kLargest + 1, 16));
        pool.Free(pool.Allocate(64, 64));
    }
    const BlockPool::Stats stats = pool.stats();
    EXPECT_EQ(stats.largeBlocks, 6u);
    EXPECT_EQ(stats.freshBlocks, 0u);
    EXPECT_EQ(stats.heldBytes, 0u);
    EXPECT_EQ(stats.liveBlocks, 0u);
}

#if defined(__SANITIZE_ADDRESS__)
// A block kept for reuse is closed to the caller that freed it: its use after free is caught.
TEST(BlockPoolDeathTest, ABlockUsedAfterItWasFreedIsCaught) {
    BlockPool pool;
    auto* block = static_cast<volatile char*>(pool.Allocate(48, 16));
    block[0] = 1;
    pool.Free(const_cast<char*>(block));
    EXPECT_DEATH(block[47] = 2, "use-after-poison");
    void* again = pool.Allocate(48, 16);  // handed out again: open
    static_cast<char*>(again)[47] = 3;
    pool.Free(again);
}
#endif

}  // namespace
}  // namespace engine::testing
