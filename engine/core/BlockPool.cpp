#include "engine/core/BlockPool.h"

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FF_BLOCK_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FF_BLOCK_POOL_ASAN 1
#endif
#endif
#ifdef FF_BLOCK_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

// Which class the block belongs to, or how it was taken from the heap; while the block is free,
// the next free one of its class (the link lives here so that the whole block can be poisoned).
struct alignas(BlockPool::kAlignment) BlockPool::Header {
    std::uint32_t sizeClass;
    std::uint32_t offset;  // unpooled blocks: from the heap's block to the caller's
    Header* next;
};
static_assert(sizeof(BlockPool::Header) == BlockPool::kAlignment);

namespace {

using Header = BlockPool::Header;
constexpr std::uint32_t kUnpooled = ~std::uint32_t{0};

// 16-byte steps up to 128, then four steps per doubling: at most a quarter wasted.
constexpr auto kClassSizes = [] {
    std::array<std::size_t, 36> sizes{};
    std::size_t i = 0;
    for (std::size_t s = 16; s <= 128; s += 16) {
        sizes[i++] = s;
    }
    for (std::size_t octave = 128; octave < BlockPool::kLargest; octave *= 2) {
        for (std::size_t q = 1; q <= 4; ++q) {
            sizes[i++] = octave + q * octave / 4;
        }
    }
    return sizes;
}();
static_assert(kClassSizes.back() == BlockPool::kLargest);

std::size_t ClassOf(std::size_t size) {
    return static_cast<std::size_t>(std::lower_bound(kClassSizes.begin(), kClassSizes.end(), size) -
                                    kClassSizes.begin());
}

Header* HeaderOf(void* block) {
    return static_cast<Header*>(block) - 1;
}

// A free block's bytes, closed to every access until it is handed out again.
void Poison([[maybe_unused]] Header* header, [[maybe_unused]] std::size_t bytes) {
#ifdef FF_BLOCK_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(header + 1, bytes);
#endif
}

void Unpoison([[maybe_unused]] Header* header, [[maybe_unused]] std::size_t bytes) {
#ifdef FF_BLOCK_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(header + 1, bytes);
#endif
}

}  // namespace

BlockPool::~BlockPool() {
    for (std::size_t c = 0; c < kClasses; ++c) {
        while (Header* header = free_[c]) {
            free_[c] = header->next;
            Unpoison(header, kClassSizes[c]);
            ::operator delete (header, std::align_val_t{kAlignment});
        }
    }
}

void* BlockPool::Allocate(std::size_t size, std::size_t alignment) {
    static_assert(kClassSizes.size() == kClasses);
    if (size > kLargest || alignment > kAlignment) {
        const std::size_t offset = std::max(alignment, kAlignment);
        auto* base = static_cast<char*>(::operator new (offset + size, std::align_val_t{offset}));
        void* block = base + offset;
        *HeaderOf(block) = Header{kUnpooled, static_cast<std::uint32_t>(offset), nullptr};
        Lock();
        ++largeBlocks_;
        ++liveBlocks_;
        Unlock();
        return block;
    }
    const std::size_t c = ClassOf(size);
    Lock();
    ++liveBlocks_;
    if (Header* header = free_[c]) {
        free_[c] = header->next;
        --freeCount_[c];
        Unlock();
        Unpoison(header, kClassSizes[c]);
        return header + 1;
    }
    Unlock();
    return Fresh(c);
}

void* BlockPool::Fresh(std::size_t sizeClass) {
    auto* header = static_cast<Header*>(
        ::operator new (sizeof(Header) + kClassSizes[sizeClass], std::align_val_t{kAlignment}));
    *header = Header{static_cast<std::uint32_t>(sizeClass), 0, nullptr};
    Lock();
    ++madeCount_[sizeClass];
    Unlock();
    return header + 1;
}

void BlockPool::Free(void* block) {
    if (!block) {
        return;
    }
    const Header header = *HeaderOf(block);
    if (header.sizeClass == kUnpooled) {
        Lock();
        --liveBlocks_;
        Unlock();
        ::operator delete (static_cast<char*>(block) - header.offset,
                           std::align_val_t{header.offset});
        return;
    }
    Lock();
    --liveBlocks_;
    Unlock();
    Keep(block, header.sizeClass);
}

void BlockPool::Keep(void* block, std::size_t sizeClass) {
    Header* header = HeaderOf(block);
    Poison(header, kClassSizes[sizeClass]);
    Lock();
    header->next = free_[sizeClass];
    free_[sizeClass] = header;
    ++freeCount_[sizeClass];
    Unlock();
}

void BlockPool::Reserve(std::size_t largest, std::size_t count) {
    for (std::size_t c = 0; c < kClasses && kClassSizes[c] <= largest; ++c) {
        TopUp(c, freeCount_, count);
    }
}

void BlockPool::Stock(std::size_t size, std::size_t count) {
    if (size <= kLargest) {
        TopUp(ClassOf(size), madeCount_, count);
    }
}

void BlockPool::TopUp(std::size_t sizeClass, const std::array<std::size_t, kClasses>& counts,
                      std::size_t count) {
    Lock();
    const std::size_t have = counts[sizeClass];
    Unlock();
    for (std::size_t i = have; i < count; ++i) {
        Keep(Fresh(sizeClass), sizeClass);
    }
}

BlockPool::Stats BlockPool::stats() const {
    Stats copy;
    Lock();
    for (std::size_t c = 0; c < kClasses; ++c) {
        copy.freshBlocks += madeCount_[c];
        copy.heldBytes += madeCount_[c] * (sizeof(Header) + kClassSizes[c]);
    }
    copy.largeBlocks = largeBlocks_;
    copy.liveBlocks = liveBlocks_;
    Unlock();
    return copy;
}

void BlockPool::Lock() const {
    while (busy_.exchange(true, std::memory_order_acquire)) {
    }
}

void BlockPool::Unlock() const {
    busy_.store(false, std::memory_order_release);
}

}  // namespace engine
