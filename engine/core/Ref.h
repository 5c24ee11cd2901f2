#pragma once
// Ref<T>: a non-owning handle to an engine object that reads as empty once the target is destroyed.
// Handles compare by identity (slot and generation), never by what they resolve to, so two
// handles to two different destroyed objects differ. Dereferencing an empty handle is a fault:
// it asserts in debug builds and, in release, is reported and thrown as EmptyRefError, which the
// world's dispatch catches, so one faulty component does not take the program down.

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void EmptyRefAccess(const std::type_info& type);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(Object::Find(id_)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) {
            detail::EmptyRefAccess(typeid(T));
        }
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    // Same object named: equal ids. A handle that never named anything equals only another such.
    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    // Handles made from raw ids (the data layer re-points handles this way).
    static Ref FromId(ObjectId id) { return Ref(id); }

private:
    explicit Ref(ObjectId id) : id_(id) {}
    ObjectId id_;
};

// A handle to the same object as another kind, empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
