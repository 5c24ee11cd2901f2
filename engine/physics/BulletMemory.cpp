#include "engine/physics/BulletMemory.h"

#include <cstddef>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace engine {
namespace {

struct BulletTag {};

void* Allocate(std::size_t size, int alignment) {
    return BulletMemory::Installed().Allocate(size, static_cast<std::size_t>(alignment));
}

void Free(void* block) {
    BulletMemory::Installed().Free(block);
}

}  // namespace

BlockPool& BulletMemory::Installed() {
    static BlockPool& pool = []() -> BlockPool& {
        BlockPool& made = LastingPool<BulletTag>();
        btAlignedAllocSetCustomAligned(Allocate, Free);
        return made;
    }();
    return pool;
}

namespace {
// Before main as well, so that no Bullet object made before the first physics world (a body's
// shapes, say) takes its memory elsewhere and is later given back to the pool.
[[maybe_unused]] const bool installedBeforeMain = (BulletMemory::Installed(), true);
}  // namespace

}  // namespace engine
