#include "engine/core/Coroutine.h"

#include <exception>
#include <new>
#include <string>

#include "engine/core/BlockPool.h"
#include "engine/core/Coroutines.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace engine {

namespace {
struct SequenceTag {};
}  // namespace

BlockPool& detail::SequenceMemory() {
    return LastingPool<SequenceTag>();
}

void* Co::promise_type::operator new(std::size_t size) {
    return detail::SequenceMemory().Allocate(size, alignof(std::max_align_t));
}

void Co::promise_type::operator delete(void* frame) noexcept {
    detail::SequenceMemory().Free(frame);
}

Co& Co::operator=(Co&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Co::~Co() {
    if (handle_) {
        handle_.destroy();
    }
}

coro::coroutine_handle<> Co::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.entry = parent.promise().entry;
    child.continuation = parent;
    if (child.entry) {
        child.entry->leaf = handle_;
    }
    return handle_;
}

coro::coroutine_handle<> Co::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    const bool stopped = p.entry && p.entry->cancelled;
    if (p.continuation && !stopped) {
        if (p.entry) {
            p.entry->leaf = p.continuation;
        }
        return p.continuation;
    }
    if (p.entry) {
        p.entry->done = true;
    }
    return coro::noop_coroutine();
}

void Co::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("coroutine ended by an exception: " + what);
    if (entry) {
        entry->cancelled = true;  // the whole chain stops, not only the inner sequence
    }
}

}  // namespace engine
