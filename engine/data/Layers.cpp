#include "engine/data/Layers.h"

namespace engine {
namespace {

std::vector<std::string>& Table() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

void Layers::Set(std::vector<std::string> names) {
    if (names.size() > kCount) {
        names.resize(kCount);
    }
    Table() = std::move(names);
}

int Layers::Index(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    const auto& names = Table();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Layers::Name(int index) {
    const auto& names = Table();
    if (index < 0 || index >= static_cast<int>(names.size())) {
        return {};
    }
    return names[index];
}

}  // namespace engine
