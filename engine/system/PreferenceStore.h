#pragma once
// The preference store: typed int, float and string keys kept in one file in the data folder,
// with a copy of the last good content beside it ("<file>.bak"). Writes are crash-safe
// (temporary file, flush, rename). A damaged file costs only the keys on its damaged lines,
// which come from the copy when it holds them; one error is logged, and the file is left
// untouched until the next save.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    PreferenceStore() = default;  // in memory only; Save() does nothing
    explicit PreferenceStore(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file if anything changed since the last save; false when the write failed.
    bool Save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

    // The store the game's code uses (set by the program or a test; an in-memory one by default).
    static PreferenceStore& Current();
    static void SetCurrent(PreferenceStore* store);  // not owned; nullptr restores the default

    // The game's preference file in the data folder.
    static constexpr const char* kFileName = "preferences.txt";
    static std::filesystem::path DefaultFile();
    static std::filesystem::path BackupFile(const std::filesystem::path& file);

private:
    void Load();
    void Put(std::string_view key, Value value);
    static bool WriteFile(const std::filesystem::path& file, const std::string& contents);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
