#pragma once
// Event<Args...>: the one multicast callback type of the code base.
//
// - Subscribe appends; the same (receiver, method) pair twice is called twice.
// - Unsubscribe removes the last entry equal to (receiver, method); a freshly built pair matches.
// - Raise calls a snapshot: changes made by handlers apply from the next raise on.
// - A handler whose receiver (an engine Object) has been destroyed is skipped, never called.
// - A null code-only callback is kept (it counts and unsubscribes by its token) and skipped.
// The list is immutable and replaced as a whole on every change, by a compare-and-swap loop (build
// the new list from the current one, install it only if that one is still in place, else retry),
// so a subscription made from another thread is never lost; a raise keeps the list it took.

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {

// An atomic shared_ptr slot made of the atomic free functions on shared_ptr, for standard
// libraries without std::atomic<std::shared_ptr> (libc++ 13, the browser build's).
template <class T>
class FreeAtomicSharedPtr {
public:
    std::shared_ptr<T> load() const { return std::atomic_load(&value_); }
    void store(std::shared_ptr<T> next) { std::atomic_store(&value_, std::move(next)); }
    bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
        return std::atomic_compare_exchange_weak(&value_, &expected, std::move(desired));
    }

private:
    std::shared_ptr<T> value_;
};

#if defined(__cpp_lib_atomic_shared_ptr) && __cpp_lib_atomic_shared_ptr >= 201711L
template <class T>
using AtomicSharedPtr = std::atomic<std::shared_ptr<T>>;
#else
template <class T>
using AtomicSharedPtr = FreeAtomicSharedPtr<T>;
#endif

// Identity of a bound method: receiver address plus the member pointer's bytes.
struct HandlerKey {
    const void* receiver = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::uint64_t token = 0;  // for code-only callbacks
    friend bool operator==(const HandlerKey&, const HandlerKey&) = default;
};

template <class M>
HandlerKey MakeKey(const void* receiver, M method) {
    static_assert(sizeof(M) <= sizeof(HandlerKey::method), "unsupported member pointer");
    HandlerKey key;
    key.receiver = receiver;
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
}

std::uint64_t NextHandlerToken();

template <class R>
ObjectId LivenessOf(const R* receiver) {
    if constexpr (std::derived_from<R, Object>) {
        return receiver->id();
    } else {
        return {};
    }
}

}  // namespace detail

// Returned by a code-only subscription; pass it back to unsubscribe.
struct EventToken {
    std::uint64_t value = 0;
};

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class R, class M>
    requires std::is_member_function_pointer_v<M>
    void Subscribe(R* receiver, M method) {
        Add({detail::MakeKey(receiver, method), detail::LivenessOf(receiver),
             [receiver, method](Args... args) { (receiver->*method)(args...); }});
    }

    template <class R, class M>
    requires std::is_member_function_pointer_v<M>
    void Unsubscribe(R* receiver, M method) { Remove(detail::MakeKey(receiver, method)); }

    // Subscribe or Unsubscribe, for a component that turns all its handlers on and off at once.
    template <class R, class M>
    requires std::is_member_function_pointer_v<M>
    void Subscribed(R* receiver, M method, bool subscribed) {
        if (subscribed) {
            Subscribe(receiver, method);
        } else {
            Unsubscribe(receiver, method);
        }
    }

    // A code-only callback. With an owner, the callback is skipped once the owner is destroyed.
    EventToken Subscribe(std::function<void(Args...)> callback, const Object* owner = nullptr) {
        detail::HandlerKey key;
        key.token = detail::NextHandlerToken();
        Add({key, owner ? owner->id() : ObjectId{}, std::move(callback)});
        return {key.token};
    }

    void Unsubscribe(EventToken token) {
        detail::HandlerKey key;
        key.token = token.value;
        Remove(key);
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_.load();
        if (!snapshot) {
            return;
        }
        for (const Handler& h : *snapshot) {
            if (!h.call || (h.liveness && !Object::IsAlive(h.liveness))) {
                continue;
            }
            h.call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t size() const {
        const std::shared_ptr<const List> current = handlers_.load();
        return current ? current->size() : 0;
    }
    bool empty() const { return size() == 0; }
    void Clear() { handlers_.store(nullptr); }

private:
    struct Handler {
        detail::HandlerKey key;
        ObjectId liveness;  // empty: no receiver to watch
        std::function<void(Args...)> call;
    };
    using List = std::vector<Handler>;

    void Add(Handler handler) {
        Replace([&](const List* current, std::shared_ptr<const List>& next) {
            auto made = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            made->push_back(handler);
            next = std::move(made);
            return true;
        });
    }

    void Remove(const detail::HandlerKey& key) {
        Replace([&](const List* current, std::shared_ptr<const List>& next) {
            if (!current) {
                return false;
            }
            for (auto it = current->rbegin(); it != current->rend(); ++it) {
                if (it->key == key) {
                    if (current->size() == 1) {
                        next = nullptr;  // the last handler goes: nothing to copy
                        return true;
                    }
                    auto made = std::make_shared<List>(*current);
                    made->erase(made->begin() + (std::distance(it, current->rend()) - 1));
                    next = std::move(made);
                    return true;
                }
            }
            return false;
        });
    }

    // make(current, next) builds the replacement list, or returns false to change nothing; it
    // runs again whenever another thread replaced the list meanwhile.
    template <class Make>
    void Replace(Make&& make) {
        std::shared_ptr<const List> current = handlers_.load();
        for (;;) {
            std::shared_ptr<const List> next;
            if (!make(current.get(), next)) {
                return;
            }
            if (handlers_.compare_exchange_weak(current, std::move(next))) {
                return;
            }
        }
    }

    detail::AtomicSharedPtr<const List> handlers_;
};

// A static event of a class. Every static event is emptied when a world is torn down, so one
// test's subscriptions never reach the next. Other static state resets through StaticResets.
// Each one is listed here with its handler count, so a long run can check that what subscribed
// also unsubscribed.
class StaticEvents {
public:
    static void Register(std::function<void()> clear, std::function<std::size_t()> count);
    static void ClearAll();
    // The handler count of every static event, in the order the events were made.
    static std::vector<std::size_t> Counts();
};

template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() {
        StaticEvents::Register([this] { this->Clear(); }, [this] { return this->size(); });
    }
};

}  // namespace engine
