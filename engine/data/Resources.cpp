#include "engine/data/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"
#include "engine/data/LateFiles.h"
#include "engine/system/AssetsFolder.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMostNestedFiles = 64;

struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<const void>(const LoadSource&)> load;
};

// Held strongly until UnloadUnused finds nothing else holding it; weakly after that, so an
// asset still in use keeps answering to its path.
struct CacheEntry {
    std::weak_ptr<const void> weak;
    std::shared_ptr<const void> keep;
};

using Key = std::pair<std::type_index, std::string>;

struct State {
    std::recursive_mutex mutex;
    std::filesystem::path root;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::map<Key, CacheEntry> cache;
    std::set<Key> loading;
};

State& S() {
    static State state;
    static const bool rooted = [] {
        state.root = AssetsFolder::Path();
        return true;
    }();
    (void)rooted;
    return state;
}

// Paths stay under the root: no absolute paths, no "..".
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The file for path among the extensions, with the extension used; empty when none exists.
std::pair<std::filesystem::path, std::string> Locate(const LoaderEntry& loader,
                                                     std::string_view path) {
    const std::filesystem::path& root = S().root;
    for (const auto& ext : loader.extensions) {
        if (EndsWith(path, ext)) {
            std::filesystem::path file = root / std::string(path);
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) {
                return {file, ext};
            }
        }
    }
    for (const auto& ext : loader.extensions) {
        std::filesystem::path file = root / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            return {file, ext};
        }
    }
    // A file still on its way stands in for itself; only a binary loader can take it unread.
    for (const auto& ext : loader.extensions) {
        if (ext != ".json" && LateFiles::Pending(std::string(path) + ext)) {
            return {root / (std::string(path) + ext), ext};
        }
    }
    return {};
}

std::string ReadFile(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ok = static_cast<bool>(in) || in.eof();
    return text.str();
}

std::shared_ptr<const void> LoadFile(const LoaderEntry& loader, std::string_view path,
                                     const std::filesystem::path& file, const std::string& ext) {
    LoadSource src;
    src.path = std::string(path);
    src.file = file;
    src.extension = ext;
    src.label = std::filesystem::relative(file, S().root).generic_string();
    nlohmann::json document;
    if (ext == ".json") {
        bool read = false;
        const std::string text = ReadFile(file, read);
        std::string problem;
        if (!read) {
            src.Error("cannot be read");
            return nullptr;
        }
        if (!ParseJsonText(text, document, problem)) {
            src.Error(problem);
            return nullptr;
        }
        src.json = &document;
    }
    try {
        return loader.load(src);
    } catch (const std::exception& e) {
        src.Error(e.what());
        return nullptr;
    }
}

}  // namespace

void LoadSource::Error(std::string_view problem) const {
    Log::Error(label + ": " + std::string(problem));
}

std::string LoadSource::ReadBytes() const {
    bool ok = false;
    std::string bytes = ReadFile(file, ok);
    return ok ? bytes : std::string();
}

void Resources::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(S().mutex);
    if (root != S().root) {
        S().cache.clear();  // what came from the old root is not what the new one holds
    }
    S().root = std::move(root);
}

const std::filesystem::path& Resources::Root() {
    return S().root;
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader) {
    std::lock_guard lock(S().mutex);
    S().loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

bool Resources::HasLoader(std::type_index type) {
    std::lock_guard lock(S().mutex);
    return S().loaders.count(type) > 0;
}

std::shared_ptr<const void> Resources::LoadErased(std::type_index type, std::string_view path) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    Key key{type, std::string(path)};
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        if (auto held = it->second.weak.lock()) {
            return held;
        }
        s.cache.erase(it);
    }
    if (path.empty()) {
        return nullptr;
    }
    if (!SafePath(path)) {
        Log::Error("Resources: '" + std::string(path) + "' is not a path inside the assets folder");
        return nullptr;
    }
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::Error("Resources: no loader for the asset type of '" + std::string(path) + "' (" +
                   type.name() + ")");
        return nullptr;
    }
    const auto [file, ext] = Locate(loader->second, path);
    if (file.empty()) {
        return nullptr;  // missing is not an error
    }
    if (!s.loading.insert(key).second) {
        Log::Error(std::filesystem::relative(file, s.root).generic_string() +
                   ": includes itself (directly or through other files)");
        return nullptr;
    }
    // Each file a load goes through is a level of recursion, so a chain of them is bounded too.
    if (s.loading.size() > kMostNestedFiles) {
        s.loading.erase(key);
        Log::Error(std::filesystem::relative(file, s.root).generic_string() + ": more than " +
                   std::to_string(kMostNestedFiles) + " files nested in one another");
        return nullptr;
    }
    // Copied: a loader may register loaders while it runs.
    const LoaderEntry entry = loader->second;
    std::shared_ptr<const void> made = LoadFile(entry, path, file, ext);
    s.loading.erase(key);
    if (made) {
        s.cache[key] = CacheEntry{made, made};
    }
    return made;
}

void Resources::InsertErased(std::type_index type, std::string_view path,
                             std::shared_ptr<const void> asset) {
    std::lock_guard lock(S().mutex);
    S().cache[Key{type, std::string(path)}] = CacheEntry{asset, asset};
}

std::filesystem::path Resources::FindFile(std::type_index type, std::string_view path) {
    std::lock_guard lock(S().mutex);
    auto loader = S().loaders.find(type);
    if (loader == S().loaders.end() || !SafePath(path)) {
        return {};
    }
    return Locate(loader->second, path).first;
}

void Resources::UnloadUnused() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Releasing one asset may release others it held (a template's meshes): repeat until still.
    bool released = true;
    while (released) {
        released = false;
        for (auto it = s.cache.begin(); it != s.cache.end();) {
            CacheEntry& e = it->second;
            if (e.keep && e.keep.use_count() == 1) {
                e.keep.reset();
                released = true;
            }
            if (e.weak.expired()) {
                it = s.cache.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void Resources::Clear() {
    std::lock_guard lock(S().mutex);
    S().cache.clear();
}

}  // namespace engine
