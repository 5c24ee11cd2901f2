#pragma once
// Every allocation of this program goes through a counting operator new, so a benchmark can
// say how many allocations a stretch of frames made.

#include <cstdint>

namespace CountingAllocator {

// Allocations made so far by all threads.
std::uint64_t Count();

}  // namespace CountingAllocator
