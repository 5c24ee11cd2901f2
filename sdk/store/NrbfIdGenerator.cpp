#include "sdk/store/NrbfIdGenerator.h"

namespace Orvanta {

NrbfIdGenerator::NrbfIdGenerator(std::size_t expected) {
    std::size_t size = 16;
    while (size < 2 * expected) {
        size *= 2;
    }
    slots_.resize(size);
}

std::pair<std::int32_t, bool> NrbfIdGenerator::Get(const void* object) {
    if (object == previous_) {
        return {previousId_, false};
    }
    ++current_;
    Slot* slot = &SlotOf(object);
    bool isNew = slot->object == nullptr;
    if (isNew) {
        if (2 * (used_ + 1) > slots_.size()) {
            Grow();
            slot = &SlotOf(object);
        }
        *slot = {object, current_};
        ++used_;
    }
    previous_ = object;
    previousId_ = slot->id;
    return {slot->id, isNew};
}

NrbfIdGenerator::Slot& NrbfIdGenerator::SlotOf(const void* object) {
    // Fibonacci hashing of the address: its low bits are alignment, the high ones vary.
    const std::size_t mask = slots_.size() - 1;
    auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    auto at = static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[at].object != nullptr && slots_[at].object != object) {
        at = (at + 1) & mask;
    }
    return slots_[at];
}

void NrbfIdGenerator::Grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.object != nullptr) {
            SlotOf(slot.object) = slot;
        }
    }
}

}  // namespace Orvanta
