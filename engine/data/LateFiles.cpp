#include "engine/data/LateFiles.h"

#include <set>

#include "engine/data/Resources.h"

namespace engine {
namespace {

std::set<std::string, std::less<>>& Expected() {
    static std::set<std::string, std::less<>> expected;
    return expected;
}

std::string Relative(const std::filesystem::path& file) {
    const std::filesystem::path relative =
        file.is_absolute() ? file.lexically_relative(Resources::Root()) : file;
    return relative.lexically_normal().generic_string();
}

}  // namespace

void LateFiles::Expect(std::string_view file) {
    Expected().insert(Relative(std::filesystem::path(file)));
}

bool LateFiles::Pending(const std::filesystem::path& file) {
    return !Expected().empty() && Expected().count(Relative(file)) > 0;
}

void LateFiles::Arrived(std::string_view file) {
    const auto found = Expected().find(Relative(std::filesystem::path(file)));
    if (found == Expected().end()) {
        return;
    }
    const std::string arrived = *found;
    Expected().erase(found);
    OnArrived.Raise(arrived);
}

void LateFiles::Clear() {
    Expected().clear();
}

}  // namespace engine
