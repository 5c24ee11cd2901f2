#include "engine/motion/TweenStorage.h"

#include <array>
#include <new>

namespace engine {
namespace {

// Sizes go up in steps of kStep; larger blocks than the last class are not kept.
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 32;

struct FreeBlock {
    FreeBlock* next;
};

// Plain pointers: nothing to tear down at thread exit, and the kept blocks stay reachable.
thread_local std::array<FreeBlock*, kClasses> freeBlocks{};
thread_local std::array<std::size_t, kClasses> madeBlocks{};

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kStep;
}

// Under AddressSanitizer every block is the heap's own, so a tween used after it ended is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif

}  // namespace

void* TweenStorage::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kKeepBlocks || c >= kClasses) {
        return ::operator new(size);
    }
    if (FreeBlock* block = freeBlocks[c]) {
        freeBlocks[c] = block->next;
        return block;
    }
    ++madeBlocks[c];
    return ::operator new((c + 1) * kStep);
}

void TweenStorage::Reserve(std::size_t size, std::size_t count) {
    const std::size_t c = ClassOf(size);
    if (!kKeepBlocks || c >= kClasses) {
        return;
    }
    while (madeBlocks[c] < count) {
        ++madeBlocks[c];
        Give(::operator new((c + 1) * kStep), size);
    }
}

void TweenStorage::Give(void* block, std::size_t size) noexcept {
    if (!block) {
        return;
    }
    const std::size_t c = ClassOf(size);
    if (!kKeepBlocks || c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = freeBlocks[c];
    freeBlocks[c] = free;
}

}  // namespace engine
