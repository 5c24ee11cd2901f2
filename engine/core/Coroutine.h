#pragma once
// Timed sequences as C++20 coroutines. A method returning Co is a sequence:
//
//     Co ShatterIceCo() { co_await WaitForSeconds{0.5f}; Shatter(); }
//     StartCoroutine(ShatterIceCo());
//
// StartCoroutine runs the first segment at once. Waits resume in the frame's coroutine step,
// never in the frame (or call) that started them, so a zero wait still waits one frame.
// A sequence may co_await another Co; the inner one runs to its end first.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include "engine/core/CoroutineStd.h"

namespace engine {

class BlockPool;

namespace detail {
struct CoEntry;
// Where sequences' frames and entries are made: once a sequence of a size has ended, starting
// another takes nothing new from the heap.
BlockPool& SequenceMemory();
}  // namespace detail

class Co {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::CoEntry* entry = nullptr;
        coro::coroutine_handle<> continuation;

        Co get_return_object() { return Co(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size);
        static void operator delete(void* frame) noexcept;
    };

    Co() = default;
    Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Co& operator=(Co&& other) noexcept;
    ~Co();

    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

    // co_await of a nested sequence.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Co(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names one running sequence; 0 is none.
struct CoHandle {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(CoHandle, CoHandle) = default;
};

namespace detail {

enum class WaitKind { None, Seconds, SecondsRealtime, NextFrame, Until };

// Records the wait on the sequence's entry and suspends.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace detail

struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {detail::WaitKind::Seconds, seconds, {}};
    }
};

struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {detail::WaitKind::SecondsRealtime, seconds, {}};
    }
};

struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {detail::WaitKind::NextFrame, 0, {}}; }
};

struct WaitUntil {
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() const {
        return {detail::WaitKind::Until, 0, predicate};
    }
};

}  // namespace engine
