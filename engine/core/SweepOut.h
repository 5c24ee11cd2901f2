#pragma once
// SweepOut: removes from a list, keeping the order of the rest, every element `keep` rejects,
// and destroys them once the list is whole again. `spare` is storage kept between sweeps, so a
// sweep allocates nothing once it has held the most elements ever removed at once. The removed
// elements' destructors may add to the list, and may even sweep it again.
//
//   engine::SweepOut(entries_, spareEntries_, [](const auto& e) { return !e->done; });

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T, class Keep>
void SweepOut(std::vector<T>& items, std::vector<T>& spare, Keep keep) {
    std::vector<T> removed;
    removed.swap(spare);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (keep(items[i])) {
            if (kept != i) {
                items[kept] = std::move(items[i]);
            }
            ++kept;
        } else {
            removed.push_back(std::move(items[i]));
        }
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    removed.clear();
    if (spare.capacity() < removed.capacity()) {
        spare.swap(removed);
    }
}

}  // namespace engine
