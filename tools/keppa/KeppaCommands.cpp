#include "tools/keppa/KeppaCommands.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "engine/crypto/Base64.h"
#include "engine/data/BoundedJson.h"
#include "engine/system/AtomicFile.h"
#include "engine/system/DataFolder.h"
#include "engine/system/PreferenceCodec.h"
#include "engine/system/PreferenceStore.h"
#include "sdk/store/Encryptor.h"
#include "sdk/store/KeppaUtils.h"
#include "sdk/store/NrbfError.h"
#include "tools/keppa/TableJson.h"

namespace keppa {

namespace {

using Orvanta::Encryptor;
using Orvanta::EncryptorError;
using Orvanta::Hashtable;
using Orvanta::KeppaUtils;
using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> ReadFile(const std::string& file, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "keppa: cannot read " << file << "\n";
        return std::nullopt;
    }
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Print(const Hashtable& table, std::ostream& out) {
    out << TableToJson(table).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
        << "\n";
}

// The table of a serialised buffer, or the exit code.
int ReadTable(const Bytes& plain, Hashtable& table, std::ostream& err) {
    try {
        table = KeppaUtils::Deserialize(plain);
        return kOk;
    } catch (const std::exception& error) {
        err << "keppa: not a valid table: " << error.what() << "\n";
        return kNotATable;
    }
}

int TableFromInput(std::istream& in, Hashtable& table, std::ostream& err) {
    nlohmann::json json;
    try {
        json = engine::ParseBoundedJson(in, false);
    } catch (const std::exception& error) {
        err << "keppa: not a valid table: standard input is not JSON (" << error.what() << ")\n";
        return kNotATable;
    }
    try {
        table = TableFromJson(json, Orvanta::RecordRegistry::Global());
        return kOk;
    } catch (const std::exception& error) {
        err << "keppa: not a valid table: " << error.what() << "\n";
        return kNotATable;
    }
}

int SaveFile(const std::string& file, const Bytes& bytes, std::ostream& err) {
    try {
        engine::AtomicFile::Write(file, bytes);
        return kOk;
    } catch (const std::exception& error) {
        err << "keppa: cannot write " << error.what() << "\n";
        return kIoError;
    }
}

// A serialised buffer, or the exit code.
int Serialize(const Hashtable& table, Bytes& plain, std::ostream& err) {
    try {
        plain = KeppaUtils::Serialize(table);
        return kOk;
    } catch (const std::exception& error) {
        err << "keppa: not a valid table: " << error.what() << "\n";
        return kNotATable;
    }
}

// Reads a serialised table and prints it as typed JSON.
int PrintTable(const Bytes& stream, std::ostream& out, std::ostream& err) {
    Hashtable table;
    const int code = ReadTable(stream, table, err);
    if (code == kOk) {
        Print(table, out);
    }
    return code;
}

// Typed JSON on the input, serialised as a table.
int SerializeInput(std::istream& in, Bytes& plain, std::ostream& err) {
    Hashtable table;
    if (int code = TableFromInput(in, table, err); code != kOk) {
        return code;
    }
    return Serialize(table, plain, err);
}

}  // namespace

int Dump(const std::string& file, std::ostream& out, std::ostream& err) {
    auto bytes = ReadFile(file, err);
    if (!bytes) {
        return kIoError;
    }
    Bytes plain;
    try {
        plain = Encryptor::Decrypt(*bytes);
    } catch (const EncryptorError& error) {
        err << "keppa: decryption failed: " << error.what() << "\n";
        return kDecryptionFailed;
    }
    return PrintTable(plain, out, err);
}

int Write(const std::string& file, std::istream& in, std::ostream& err) {
    Bytes plain;
    if (int code = SerializeInput(in, plain, err); code != kOk) {
        return code;
    }
    Bytes payload;
    try {
        payload = Encryptor::Encrypt(plain);
    } catch (const EncryptorError& error) {
        err << "keppa: encryption failed: " << error.what() << "\n";
        return kDecryptionFailed;
    }
    return SaveFile(file, payload, err);
}

int NrbfRead(const std::string& file, std::ostream& out, std::ostream& err) {
    auto bytes = ReadFile(file, err);
    if (!bytes) {
        return kIoError;
    }
    return PrintTable(*bytes, out, err);
}

int NrbfWrite(const std::string& file, std::istream& in, std::ostream& err) {
    Bytes plain;
    if (int code = SerializeInput(in, plain, err); code != kOk) {
        return code;
    }
    return SaveFile(file, plain, err);
}

// Every entry of the preference file; string entries that hold a store payload are shown as
// their table ({"$type": "keppa", "v": {...}}), others as typed values.
int PrefsDump(const Options& options, const std::vector<std::string>& ids, std::ostream& out,
              std::ostream& err) {
    std::filesystem::path folder = options.dataDir.empty() ? engine::DataFolder::Default()
                                                           : std::filesystem::path(options.dataDir);
    auto file = folder / engine::PreferenceStore::kFileName;
    nlohmann::json result = nlohmann::json::object();
    if (std::filesystem::exists(file)) {
        auto bytes = ReadFile(file.string(), err);
        if (!bytes) {
            return kIoError;
        }
        std::string why;
        auto values =
            engine::PreferenceCodec::Decode(std::string(bytes->begin(), bytes->end()), why);
        if (!values) {
            err << "keppa: unreadable preference file " << file.string() << ": " << why << "\n";
            return kNotATable;
        }
        for (const auto& [key, value] : *values) {
            if (!ids.empty() && std::find(ids.begin(), ids.end(), key) == ids.end()) {
                continue;
            }
            if (const int* n = std::get_if<int>(&value)) {
                result[key] = {{"$type", "int32"}, {"v", *n}};
            } else if (const float* f = std::get_if<float>(&value)) {
                result[key] = {{"$type", "single"}, {"v", static_cast<double>(*f)}};
            } else {
                const auto& text = std::get<std::string>(value);
                result[key] = {{"$type", "string"}, {"v", text}};
                auto payload = engine::crypto::Base64Decode(text);
                try {
                    if (payload) {
                        auto table = KeppaUtils::Deserialize(Encryptor::Decrypt(*payload));
                        result[key] = {{"$type", "keppa"}, {"v", TableToJson(table)}};
                    }
                } catch (const std::exception&) {
                    // Not a store payload (or not ours): shown as the string it is.
                }
            }
        }
    }
    out << result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return kOk;
}

}  // namespace keppa
