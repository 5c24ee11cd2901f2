#pragma once
// TweenStorage: the memory tweens and their sequences' timelines live in, a BlockPool of their
// own. A block given back is kept, by size, for the next one of that size, so a game that makes
// tweens as it plays stops allocating once it has held the most tweens it ever holds at once.
//
//   engine::TweenStorage::Reserve(sizeof(T), 16);   // at load
//   void* p = engine::TweenStorage::Take(sizeof(T));
//   engine::TweenStorage::Give(p, sizeof(T));
//   std::vector<Item, engine::TweenAllocator<Item>> items;

#include <cstddef>

namespace engine {

class TweenStorage {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
    // Makes blocks of `size` until `count` of them have been made in all, taken or not.
    static void Reserve(std::size_t size, std::size_t count);
};

// A standard allocator over TweenStorage, for the containers inside tweens.
template <class T>
struct TweenAllocator {
    using value_type = T;

    TweenAllocator() = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(TweenStorage::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { TweenStorage::Give(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const TweenAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace engine
