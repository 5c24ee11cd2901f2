#include "sdk/store/NrbfIdTable.h"

#include <algorithm>

namespace Orvanta {

// Beyond the flat array's present size: it grows while the id is below the limit.
bool NrbfIdTable::InsertOther(std::int32_t id, std::int32_t position) {
    if (id > 0 && static_cast<std::size_t>(id) < flatLimit_) {
        auto at = static_cast<std::size_t>(id);
        std::size_t size = std::max({at + 1, 2 * flat_.size(), firstSize_});
        flat_.resize(std::min(size, flatLimit_), kAbsent);
        flat_[at] = position;
        return true;
    }
    return others_.emplace(id, position).second;
}

std::int32_t NrbfIdTable::FindOther(std::int32_t id) const {
    auto it = others_.find(id);
    return it == others_.end() ? kAbsent : it->second;
}

}  // namespace Orvanta
