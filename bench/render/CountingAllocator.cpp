#include "bench/render/CountingAllocator.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <limits.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};

// Stacks live in fixed storage: keeping one must not allocate.
constexpr int kDepth = 24;
constexpr std::size_t kMaxStacks = 4096;
struct Stack {
    std::array<void*, kDepth> frames{};
    int depth = 0;
};
std::array<Stack, kMaxStacks> stacks;
std::size_t kept = 0;
thread_local bool recording = false;

void Keep() {
    if (kept == kMaxStacks) {
        return;
    }
    recording = false;  // backtrace may load its unwinder on first use
    Stack& stack = stacks[kept++];
    stack.depth = backtrace(stack.frames.data(), kDepth);
    recording = true;
}

bool SameStack(const Stack& a, const Stack& b) {
    return a.depth == b.depth &&
           std::equal(a.frames.begin(), a.frames.begin() + a.depth, b.frames.begin());
}

void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (recording) {
        Keep();
    }
    if (size == 0) {
        size = 1;
    }
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!p) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

std::uint64_t CountingAllocator::Count() {
    return allocations.load(std::memory_order_relaxed);
}

void CountingAllocator::RecordStacks(bool on) {
    recording = on;
}

void CountingAllocator::PrintStacks(std::FILE* out) {
    const bool was = recording;
    recording = false;
    std::array<bool, kMaxStacks> printed{};
    std::array<std::size_t, kMaxStacks> counts{};
    for (std::size_t i = 0; i < kept; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            if (SameStack(stacks[i], stacks[j])) {
                ++counts[j];
                break;
            }
        }
    }
    for (;;) {
        std::size_t best = kMaxStacks;
        for (std::size_t i = 0; i < kept; ++i) {
            if (counts[i] > 0 && !printed[i] && (best == kMaxStacks || counts[i] > counts[best])) {
                best = i;
            }
        }
        if (best == kMaxStacks) {
            break;
        }
        printed[best] = true;
        std::fprintf(out, "allocations: %zu\n", counts[best]);
        const Stack& stack = stacks[best];
        for (int f = 1; f < stack.depth; ++f) {  // frame 0 is Keep itself
            Dl_info info{};
            if (dladdr(stack.frames[static_cast<std::size_t>(f)], &info) && info.dli_fname) {
                // One byte back: the return address may be the next line's.
                const auto offset =
                    reinterpret_cast<std::uintptr_t>(stack.frames[static_cast<std::size_t>(f)]) -
                    reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
                char path[PATH_MAX];
                const char* module = realpath(info.dli_fname, path) ? path : info.dli_fname;
                std::fprintf(out, "  %s(+0x%jx)\n", module, static_cast<std::uintmax_t>(offset));
            }
        }
    }
    kept = 0;
    recording = was;
}

void* operator new(std::size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, alignof(std::max_align_t));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
