#include "engine/motion/TweenStorage.h"

#include "engine/core/BlockPool.h"

namespace engine {
namespace {

struct TweenTag {};

BlockPool& Blocks() {
    return LastingPool<TweenTag>();
}

}  // namespace

void* TweenStorage::Take(std::size_t size) {
    return Blocks().Allocate(size, alignof(std::max_align_t));
}

void TweenStorage::Give(void* block, std::size_t /*size*/) noexcept {
    Blocks().Free(block);
}

void TweenStorage::Reserve(std::size_t size, std::size_t count) {
    Blocks().Stock(size, count);
}

}  // namespace engine
