#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/store/Hashtable.h"

namespace Orvanta {

// Payload helpers of the store. Serialisation uses the global record registry.
class KeppaUtils {
public:
    // The serialised table: stream plus zero tail (NrbfWriter). Throws NrbfError.
    static std::vector<std::uint8_t> Serialize(const Hashtable& value);
    // Throws NrbfError for a malformed stream, TypeMismatchError when the root is not a table.
    static Hashtable Deserialize(std::span<const std::uint8_t> bytes);

    // The whole file, or nothing when it does not exist. Throws std::system_error when it
    // exists but cannot be read.
    static std::vector<std::uint8_t> ReadFromDisk(const std::filesystem::path& path);
    // "{data folder}{separator}{filename}.keppa".
    static std::string GetPersistentPath(std::string_view filename);
    // The copy of a store file's last good payload, written after the file itself.
    static std::string GetBackupPath(const std::string& path);

    // Adds the entry only when the key is absent.
    template <class T>
    static void AddOrCreate(Hashtable& hashtable, std::string key, T value) {
        if (!hashtable.ContainsKey(key)) {
            hashtable.Set(std::move(key), BoxedValue(std::move(value)));
        }
    }

    static void SafeInvoke(const std::function<void()>& action) {
        if (action) {
            action();
        }
    }
    template <class T>
    static void SafeInvoke(const std::function<void(T)>& action, T value) {
        if (action) {
            action(std::move(value));
        }
    }
};

}  // namespace Orvanta
