#pragma once

#include <filesystem>

namespace Orvanta {

// Files held by an asynchronous save from the moment it opens them until its completion runs
// on the main thread; any other save of a held file fails. Main thread only.
class FileClaims {
public:
    static bool TryClaim(const std::filesystem::path& path);
    static bool IsClaimed(const std::filesystem::path& path);
    static void Release(const std::filesystem::path& path);
};
}  // namespace Orvanta
