#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace Orvanta {

// Crash-safe whole-file replacement: the bytes go to "<file>.tmp" in the same folder, are
// flushed, and the temporary file is renamed over the file. A crash at any point leaves either
// the old or the new content, never a torn file. The temporary file is locked while it is
// written, so a second writer (also in another process) fails instead of mixing its bytes in.
class AtomicFile {
public:
    // Throws std::system_error; errc::device_or_resource_busy when another write holds it.
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // Test hook: runs after the temporary file is flushed and before the rename.
    static void SetBeforeRenameHook(std::function<void()> hook);
};

// Files held by an asynchronous save from the moment it opens them until its completion runs
// on the main thread; any other save of a held file fails. Main thread only.
class FileClaims {
public:
    static bool TryClaim(const std::filesystem::path& path);
    static bool IsClaimed(const std::filesystem::path& path);
    static void Release(const std::filesystem::path& path);
};

}  // namespace Orvanta
