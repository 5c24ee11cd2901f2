#pragma once
// BlockPool: recycled memory for what is made and dropped again and again during play (Bullet's
// per-pair arrays, coroutine frames, tweens). Each freed block goes on a free list of its size
// class and is handed out again, so once the busiest moment has been met nothing more is taken from
// the heap. Every block the pool does take (fresh pooled blocks, and blocks too large or too
// aligned to pool, which go straight back on free) comes from operator new, so a counting operator
// new sees each one.
//
// Freed pooled blocks stay in the pool until it is destroyed: it holds what its peak needed.
// Under AddressSanitizer a block on a free list is poisoned, so a use after free is still caught.
// Thread-safe; its users run on the main thread, so the lock is never contended.

#include <array>
#include <atomic>
#include <cstddef>
#include <new>

namespace engine {

class BlockPool {
public:
    // Blocks up to this size (and aligned to at most kAlignment) are pooled.
    static constexpr std::size_t kLargest = 16384;
    static constexpr std::size_t kAlignment = 16;

    BlockPool() = default;
    // Gives the free blocks back to the heap; every block must have been freed by then.
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // At least `size` bytes aligned to `alignment` (a power of two); never null.
    void* Allocate(std::size_t size, std::size_t alignment);
    // A block from Allocate, or null.
    void Free(void* block);
    // Tops up every class of at most `largest` bytes to `count` free blocks, so that the first
    // busy moment after it is served from the pool.
    void Reserve(std::size_t largest, std::size_t count);
    // Makes blocks of the class that serves `size` until that class has made `count` in all,
    // taken or not: asking again, as each new world does, makes nothing more.
    void Stock(std::size_t size, std::size_t count);

    struct Header;  // in front of every block (opaque: the pool's own)

    struct Stats {
        std::size_t freshBlocks = 0;  // pooled blocks taken from the heap
        std::size_t heldBytes = 0;    // their bytes, headers included: the pool's peak
        std::size_t largeBlocks = 0;  // blocks that went straight to the heap
        std::size_t liveBlocks = 0;   // handed out and not yet freed
    };
    Stats stats() const;

private:
    static constexpr std::size_t kClasses = 36;

    // A block of the class taken from the heap.
    void* Fresh(std::size_t sizeClass);
    // Puts a block on its class's free list.
    void Keep(void* block, std::size_t sizeClass);
    // Makes blocks of the class until `counts` holds at least `count` for it.
    void TopUp(std::size_t sizeClass, const std::array<std::size_t, kClasses>& counts,
               std::size_t count);
    void Lock() const;
    void Unlock() const;

    std::array<Header*, kClasses> free_{};
    std::array<std::size_t, kClasses> freeCount_{};
    std::array<std::size_t, kClasses> madeCount_{};  // taken from the heap, free or not
    std::size_t largeBlocks_ = 0;
    std::size_t liveBlocks_ = 0;
    mutable std::atomic<bool> busy_{false};
};

// A pool in static storage that is never destroyed, one per tag type: what it serves may be
// freed during exit, after every other object.
template <class Tag>
BlockPool& LastingPool() {
    alignas(BlockPool) static unsigned char storage[sizeof(BlockPool)];
    static BlockPool* const pool = ::new (storage) BlockPool();
    return *pool;
}

}  // namespace engine
