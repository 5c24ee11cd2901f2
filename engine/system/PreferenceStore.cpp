#include "engine/system/PreferenceStore.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/system/AtomicFile.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Log.h"
#include "engine/system/PreferenceCodec.h"

namespace engine {
namespace {

PreferenceStore* installedStore = nullptr;

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PreferenceStore::Load() {
    values_.clear();
    AtomicFile::RemoveStaleTemporary(file_);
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
    std::error_code error;
    if (const std::filesystem::path folder = file_.parent_path(); !folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    try {
        AtomicFile::Write(
            file_, {reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()});
        return true;
    } catch (const std::system_error& failure) {
        Log::Error(std::string("preferences: cannot save: ") + failure.what());
        return false;
    }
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

}  // namespace engine
