#pragma once
// The persistent data folder: $XDG_DATA_HOME/frostfinger, ~/.local/share/frostfinger, or
// --data-dir.

#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The folder in use; created on first use.
    static const std::filesystem::path& Path();
    // Overrides the folder (the --data-dir flag, tests); an empty path returns to the default.
    static void Set(std::filesystem::path folder);
    // The default from the environment, without creating anything.
    static std::filesystem::path Default();
};

}  // namespace engine
