#pragma once
// BulletMemory: the pool all of Bullet's allocations go through, so that pairs of bodies that
// start and stop touching reuse the blocks of those that came before.

#include "engine/core/BlockPool.h"

namespace engine {

class BulletMemory {
public:
    // Installed before main (and on the first call, whichever comes first), ahead of any Bullet
    // object. Never destroyed nor removed, since Bullet memory may outlive every other object.
    static BlockPool& Installed();
};

}  // namespace engine
