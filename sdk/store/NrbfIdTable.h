#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Orvanta {

// Stream ids to positions. Streams number their objects 1, 2, 3, … with few gaps, so ids below
// a limit (set from the stream's size, so a hostile id cannot ask for more than the input
// could hold) go to a flat array; any other id goes to a map.
class NrbfIdTable {
public:
    static constexpr std::int32_t kAbsent = -1;

    // The flat array takes firstSize ids (within the limit) when it is first needed.
    NrbfIdTable(std::size_t flatLimit, std::size_t firstSize)
        : flatLimit_(flatLimit), firstSize_(firstSize) {}

    // False, and nothing changed, when the id is present.
    bool Insert(std::int32_t id, std::int32_t position) {
        if (id > 0 && static_cast<std::size_t>(id) < flat_.size()) {
            std::int32_t& at = flat_[static_cast<std::size_t>(id)];
            if (at != kAbsent) {
                return false;
            }
            at = position;
            return true;
        }
        return InsertOther(id, position);
    }
    std::int32_t Find(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < flat_.size()) {
            return flat_[static_cast<std::size_t>(id)];
        }
        return FindOther(id);
    }

private:
    bool InsertOther(std::int32_t id, std::int32_t position);
    std::int32_t FindOther(std::int32_t id) const;

    std::size_t flatLimit_;
    std::size_t firstSize_;
    std::vector<std::int32_t> flat_;  // by id; kAbsent where none
    std::unordered_map<std::int32_t, std::int32_t> others_;
};

}  // namespace Orvanta
