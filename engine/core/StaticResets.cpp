#include "engine/core/StaticResets.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void StaticResets::Register(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void StaticResets::RunAll() {
    // By index, on a copy: a reset may register another, which can move the list.
    for (std::size_t i = 0; i < resets().size(); ++i) {
        const std::function<void()> reset = resets()[i];
        if (reset) {
            reset();
        }
    }
}

}  // namespace engine
