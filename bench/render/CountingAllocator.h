#pragma once
// Every allocation of this program goes through a counting operator new, so a benchmark can say
// how many allocations a stretch of frames made, and, on request, where each was made. Bullet's
// memory comes from the physics layer's pool, which takes every block it gets from the heap
// with operator new: recycled blocks are not counted, fresh ones are.

#include <cstdint>
#include <cstdio>

namespace CountingAllocator {

// Allocations made so far by all threads.
std::uint64_t Count();

// While on, the call stack of each allocation made on this thread is kept (up to a fixed
// number of them), for PrintStacks.
void RecordStacks(bool on);

// Prints the kept stacks, each distinct one once with how often it came, the most frequent
// first, as `module(+offset)` frames that addr2line reads; then forgets them.
void PrintStacks(std::FILE* out);

}  // namespace CountingAllocator
