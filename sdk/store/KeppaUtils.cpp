#include "sdk/store/KeppaUtils.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/system/DataFolder.h"
#include "sdk/store/NrbfReader.h"
#include "sdk/store/NrbfWriter.h"

namespace Orvanta {

std::vector<std::uint8_t> KeppaUtils::Serialize(const Hashtable& value) {
    return NrbfWriter::WriteTable(value, RecordRegistry::Global());
}

Hashtable KeppaUtils::Deserialize(std::span<const std::uint8_t> bytes) {
    return NrbfReader::ReadTable(bytes, RecordRegistry::Global());
}

std::vector<std::uint8_t> KeppaUtils::ReadFromDisk(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    if (!file && !file.eof()) {
        throw std::system_error(errno ? errno : EIO, std::generic_category(), path.string());
    }
    return bytes;
}

std::string KeppaUtils::GetPersistentPath(std::string_view filename) {
    std::string path = engine::DataFolder::Path().string();
    path += std::filesystem::path::preferred_separator;
    path += filename;
    path += ".keppa";
    return path;
}

std::string KeppaUtils::GetBackupPath(const std::string& path) {
    return path + ".bak";
}

}  // namespace Orvanta
