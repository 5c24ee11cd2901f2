#include "engine/system/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

#ifndef FF_ASSETS_DIR
#define FF_ASSETS_DIR "assets"
#endif
#ifndef FF_ASSETS_FROM_PROGRAM
#define FF_ASSETS_FROM_PROGRAM "../share/games/frostfinger"
#endif

namespace engine {
namespace {

std::filesystem::path ProgramFile() {
#ifdef __EMSCRIPTEN__
    return {};  // the page's assets are preloaded at the built path
#else
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
#endif
}

}  // namespace

std::filesystem::path AssetsFolder::Built() {
    return FF_ASSETS_DIR;
}

std::filesystem::path AssetsFolder::Choose(const char* variable,
                                           const std::filesystem::path& program) {
    if (variable != nullptr && *variable != '\0') {
        return variable;
    }
    if (!program.empty()) {
        const std::filesystem::path installed =
            (program.parent_path() / FF_ASSETS_FROM_PROGRAM).lexically_normal();
        std::error_code ec;  // its scenes mark a whole install, not a left-over folder
        if (std::filesystem::is_directory(installed / "Scenes", ec)) {
            return installed;
        }
    }
    return Built();
}

std::filesystem::path AssetsFolder::Path() {
    return Choose(std::getenv(kEnvironmentVariable), ProgramFile());
}

}  // namespace engine
