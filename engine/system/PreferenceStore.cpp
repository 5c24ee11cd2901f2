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

namespace {

struct FileCopy {
    bool present = false;
    PreferenceCodec::Salvaged read;
    bool clean() const { return present && read.damage.empty(); }
};

FileCopy ReadCopy(const std::filesystem::path& file) {
    FileCopy copy;
    AtomicFile::RemoveStaleTemporary(file);
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) {
        return copy;
    }
    copy.present = true;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (error || !in.is_open() || in.bad()) {
        copy.read.damage.push_back("cannot be read");
        return copy;
    }
    copy.read = PreferenceCodec::Salvage(text);
    return copy;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : "; ") + part;
    }
    return out;
}

}  // namespace

void PreferenceStore::Load() {
    values_.clear();
    const std::filesystem::path backup = BackupFile(file_);
    AtomicFile::RemoveStaleTemporary(backup);
    FileCopy main = ReadCopy(file_);
    if (main.clean()) {
        values_ = std::move(main.read.values);
        return;
    }
    FileCopy copy = ReadCopy(backup);
    if (!main.present && !copy.present) {
        return;  // first run: no file yet
    }
    // The intact lines of the file are the newest values; the copy fills in what was lost.
    // Damaged files stay as they are until the next save replaces them.
    values_ = std::move(main.read.values);
    const std::size_t kept = values_.size();
    values_.merge(copy.read.values);
    const std::size_t restored = values_.size() - kept;
    std::string what =
        main.present ? "is damaged (" + Joined(main.read.damage) + ")" : "is missing";
    std::string outcome = "kept " + std::to_string(kept) + " keys, took " +
                          std::to_string(restored) + " from " + backup.filename().string();
    if (!copy.present) {
        outcome = values_.empty() ? "using defaults" : "kept " + std::to_string(kept) + " keys";
        outcome += "; no backup copy";
    } else if (!copy.clean()) {
        outcome += ", itself damaged (" + Joined(copy.read.damage) + ")";
    }
    Log::Error("preferences " + file_.string() + " " + what + "; " + outcome);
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
    const std::string contents = PreferenceCodec::Encode(values_);
    if (!WriteFile(file_, contents)) {
        return false;  // still dirty: the next save tries again
    }
    // The copy is written only once the file is in place, so that one of the two always holds
    // good content; afterwards both hold the same, and damage to either loses nothing.
    WriteFile(BackupFile(file_), contents);
    dirty_ = false;
    return true;
}

bool PreferenceStore::WriteFile(const std::filesystem::path& file, const std::string& contents) {
    std::error_code error;
    if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    try {
        AtomicFile::Write(
            file, {reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()});
        return true;
    } catch (const std::system_error& failure) {
        Log::Error("preferences: cannot save " + file.filename().string() + ": " + failure.what());
        return false;
    }
}

std::filesystem::path PreferenceStore::BackupFile(const std::filesystem::path& file) {
    std::filesystem::path backup = file;
    backup += ".bak";
    return backup;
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
