#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace engine {

// Crash-safe whole-file replacement: the bytes go to "<file>.tmp" in the same folder, are
// flushed, and the temporary file is renamed over the file. A crash at any point leaves either
// the old or the new content, never a torn file. The temporary file is locked while it is
// written, so a second writer (also in another process) fails instead of mixing its bytes in.
class AtomicFile {
public:
    // Throws std::system_error; errc::device_or_resource_busy when another write holds it.
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
    // Removes the temporary file a killed write left behind, unless a writer holds it now;
    // readers call it at start, so that a kill's leftovers do not wait for the next save.
    static void RemoveStaleTemporary(const std::filesystem::path& path);

    // Test seam: runs once the temporary file is written and synced, just before it is renamed
    // over the real one (a test kills the process here).
    using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary)>;
    static void SetBeforeRenameHook(BeforeRenameHook hook);

    // Runs after every completed write (the browser build copies saved files to the page's
    // storage then). One hook; an empty one removes it.
    using WrittenHook = std::function<void(const std::filesystem::path& path)>;
    static void SetWrittenHook(WrittenHook hook);
};

}  // namespace engine
