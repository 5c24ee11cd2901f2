#include "engine/system/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/system/DataFolder.h"
#include "engine/system/Log.h"
#include "engine/system/PreferenceCodec.h"

namespace engine {
namespace {

PreferenceStore* installedStore = nullptr;

PreferenceStore::BeforeRenameHook& Hook() {
    static PreferenceStore::BeforeRenameHook hook;
    return hook;
}

std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

void LogFailure(const std::filesystem::path& file, std::string_view what) {
    Log::Error("preferences " + file.string() + ": " + std::string(what) + ": " +
               std::strerror(errno));
}

bool WriteAll(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PreferenceStore::Load() {
    values_.clear();
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !error) {
        return;  // first run: no file yet
    }
    std::ifstream in(file_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (error || !in.is_open() || in.bad()) {
        Log::Error("preferences " + file_.string() + " cannot be read; using defaults");
        return;
    }
    std::string reason;
    if (auto values = PreferenceCodec::Decode(text, reason)) {
        values_ = std::move(*values);
    } else {
        // The bad file stays as it is until the next save replaces it.
        Log::Error("preferences " + file_.string() + " is damaged (" + reason +
                   "); using defaults");
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    const std::string* value =
        it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void PreferenceStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;  // same value: a game that sets a key every frame must not write every frame
    }
    dirty_ = true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

bool PreferenceStore::Save() {
    if (!dirty_ || file_.empty()) {
        return true;
    }
    if (!WriteFile(PreferenceCodec::Encode(values_))) {
        return false;  // still dirty: the next save tries again
    }
    dirty_ = false;
    return true;
}

bool PreferenceStore::WriteFile(const std::string& contents) const {
    std::filesystem::path folder = file_.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    const std::filesystem::path temporary = TemporaryFor(file_);
    // O_TRUNC also clears a stale temporary left by an earlier crash.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure(temporary, "cannot be created");
        return false;
    }
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    if (!ok) {
        LogFailure(temporary, "cannot be written");
    }
    if (::close(fd) != 0 && ok) {
        LogFailure(temporary, "cannot be written");
        ok = false;
    }
    if (ok && Hook()) {
        Hook()(temporary);
    }
    if (ok && ::rename(temporary.c_str(), file_.c_str()) != 0) {
        LogFailure(file_, "cannot be replaced");
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

PreferenceStore& PreferenceStore::Current() {
    static PreferenceStore inMemory;
    return installedStore ? *installedStore : inMemory;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) {
    installedStore = store;
}

std::filesystem::path PreferenceStore::DefaultFile() {
    return DataFolder::Path() / kFileName;
}

void PreferenceStore::SetBeforeRenameHook(BeforeRenameHook hook) {
    Hook() = std::move(hook);
}

}  // namespace engine
