#include "sdk/store/FileClaims.h"

#include <set>

namespace Orvanta {

namespace {

std::set<std::filesystem::path>& Claims() {
    static std::set<std::filesystem::path> claims;
    return claims;
}

}  // namespace

bool FileClaims::TryClaim(const std::filesystem::path& path) {
    return Claims().insert(path.lexically_normal()).second;
}

bool FileClaims::IsClaimed(const std::filesystem::path& path) {
    return Claims().contains(path.lexically_normal());
}

void FileClaims::Release(const std::filesystem::path& path) {
    Claims().erase(path.lexically_normal());
}
}  // namespace Orvanta
