#pragma once
// Base of everything a handle can point at. Each live object owns one slot of a registry;
// the slot's generation changes when the object dies, so stale handles read as empty.

#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    explicit operator bool() const { return generation != 0; }
    // One number for maps keyed by object.
    constexpr std::uint64_t key() const { return (std::uint64_t{index} << 32) | generation; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // The live object with this id, or nullptr once it has been destroyed.
    static Object* Find(ObjectId id);
    static bool IsAlive(ObjectId id) { return Find(id) != nullptr; }

    // True between Destroy() and the end-of-frame flush that frees the object.
    bool destroying() const { return destroying_; }

private:
    friend class World;
    ObjectId id_;
    bool destroying_ = false;
};

}  // namespace engine
