#pragma once
// Event<Args...>: the one multicast callback type of the code base.
//
// - Subscribe appends; the same (receiver, method) pair twice is called twice.
// - Unsubscribe removes the last entry equal to (receiver, method); a freshly built pair matches.
// - Raise calls a snapshot: changes made by handlers apply from the next raise on.
// - A handler whose receiver (an engine Object) has been destroyed is skipped, never called.
// - A null code-only callback is kept (it counts and unsubscribes by its token) and skipped.
// The list is immutable and replaced as a whole on every change; a raise keeps the list it took.
// (Should subscriptions ever come from several threads, the replace becomes a compare-and-swap loop
// on the shared pointer; raising already only reads one pointer.)

#include <array>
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
        const std::shared_ptr<const List> snapshot = handlers_;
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

    std::size_t size() const { return handlers_ ? handlers_->size() : 0; }
    bool empty() const { return size() == 0; }
    void Clear() { handlers_.reset(); }

private:
    struct Handler {
        detail::HandlerKey key;
        ObjectId liveness;  // empty: no receiver to watch
        std::function<void(Args...)> call;
    };
    using List = std::vector<Handler>;

    void Add(Handler handler) {
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    void Remove(const detail::HandlerKey& key) {
        if (!handlers_) {
            return;
        }
        for (auto it = handlers_->rbegin(); it != handlers_->rend(); ++it) {
            if (it->key == key) {
                auto next = std::make_shared<List>(*handlers_);
                next->erase(next->begin() + (std::distance(it, handlers_->rend()) - 1));
                handlers_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> handlers_;
};

// A static event of a class. Every static event is emptied when a world is torn down, so one
// test's subscriptions never reach the next. Other static state resets through StaticResets.
class StaticEvents {
public:
    static void Register(std::function<void()> clear);
    static void ClearAll();
};

template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() {
        StaticEvents::Register([this] { this->Clear(); });
    }
};

}  // namespace engine
