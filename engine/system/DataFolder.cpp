#include "engine/system/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr const char* kFolderName = "frostfinger";

struct State {
    std::filesystem::path folder;  // empty until first use or Set
    bool created = false;
};

State& Current() {
    static State state;
    return state;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path DataFolder::Default() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        return kFolderName;  // nowhere better: the working folder
    }
    return home / ".local" / "share" / kFolderName;
}

const std::filesystem::path& DataFolder::Path() {
    State& state = Current();
    if (state.folder.empty()) {
        state.folder = Default();
    }
    if (!state.created) {
        state.created = true;  // one attempt, one error, per folder
        std::error_code error;
        std::filesystem::create_directories(state.folder, error);
        if (error) {
            Log::Error("data folder " + state.folder.string() +
                       " cannot be created: " + error.message());
        }
    }
    return state.folder;
}

void DataFolder::Set(std::filesystem::path folder) {
    State& state = Current();
    state.folder = std::move(folder);
    state.created = false;
}

}  // namespace engine
