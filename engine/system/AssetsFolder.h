#pragma once
// Where the game's assets are: $FROSTFINGER_ASSETS when set; else the installed folder beside
// the program (<program folder>/../share/games/frostfinger, so /usr/games finds
// /usr/share/games/frostfinger wherever the tree was unpacked); else the source tree the
// program was built from, for developer builds.

#include <filesystem>

namespace engine {

class AssetsFolder {
public:
    static constexpr const char* kEnvironmentVariable = "FROSTFINGER_ASSETS";

    // Chosen afresh on each call, so a change of the variable takes effect.
    static std::filesystem::path Path();

    // The choice for a given value of the variable (nullptr: unset) and program file.
    static std::filesystem::path Choose(const char* variable, const std::filesystem::path& program);

    // The source tree's folder, the last resort.
    static std::filesystem::path Built();
};

}  // namespace engine
