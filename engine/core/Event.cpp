#include "engine/core/Event.h"

namespace engine {
namespace {

struct Registered {
    std::function<void()> clear;
    std::function<std::size_t()> count;
};

std::vector<Registered>& staticEvents() {
    static std::vector<Registered> all;
    return all;
}

}  // namespace

std::uint64_t detail::NextHandlerToken() {
    static std::uint64_t next = 0;
    return ++next;
}

void StaticEvents::Register(std::function<void()> clear, std::function<std::size_t()> count) {
    staticEvents().push_back({std::move(clear), std::move(count)});
}

void StaticEvents::ClearAll() {
    for (const Registered& event : staticEvents()) {
        event.clear();
    }
}

std::vector<std::size_t> StaticEvents::Counts() {
    std::vector<std::size_t> counts;
    counts.reserve(staticEvents().size());
    for (const Registered& event : staticEvents()) {
        counts.push_back(event.count());
    }
    return counts;
}

}  // namespace engine
