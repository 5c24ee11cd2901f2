#include "engine/core/Event.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& staticEvents() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

std::uint64_t detail::NextHandlerToken() {
    static std::uint64_t next = 0;
    return ++next;
}

void StaticEvents::Register(std::function<void()> clear) {
    staticEvents().push_back(std::move(clear));
}

void StaticEvents::ClearAll() {
    for (const auto& clear : staticEvents()) {
        clear();
    }
}

}  // namespace engine
