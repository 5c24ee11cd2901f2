#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Orvanta {

// Object ids in the peer's way: the counter advances for every object looked up except a repeat
// of the one just looked up, and a new object takes the counter's value. Addresses are kept in
// one open-addressing array, so that a table's objects cost no allocation each.
class NrbfIdGenerator {
public:
    // Room for about this many objects before the array grows.
    explicit NrbfIdGenerator(std::size_t expected);

    // The object's id, and whether it is new. object is never null.
    std::pair<std::int32_t, bool> Get(const void* object);

private:
    struct Slot {            // plain, so that a new array is one zero fill
        const void* object;  // null: free
        std::int32_t id;
    };

    Slot& SlotOf(const void* object);
    void Grow();

    std::vector<Slot> slots_;  // a power of two, at most half full
    std::size_t used_ = 0;
    const void* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    std::int32_t current_ = 0;
};

}  // namespace Orvanta
