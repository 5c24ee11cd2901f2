#pragma once
// Every allocation of this program goes through a counting operator new, and Bullet's through a
// counting allocation function, so a benchmark can say how many allocations a stretch of frames
// made, and, on request, where each was made.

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
