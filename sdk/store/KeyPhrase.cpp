#include "sdk/store/KeyPhrase.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/BoundedJson.h"
#include "engine/system/AssetsFolder.h"
#include "sdk/store/Encryptor.h"

namespace Orvanta {

namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> phrase;
    return phrase;
}

}  // namespace

std::filesystem::path KeyPhrase::ConfigFile() {
    return engine::AssetsFolder::Path() / "config" / "keppa.json";
}

void KeyPhrase::SetOverride(std::optional<std::string> phrase) {
    Override() = std::move(phrase);
}

std::string KeyPhrase::Get() {
    if (Override()) {
        return *Override();
    }
    if (const char* phrase = std::getenv(kEnvironmentVariable); phrase != nullptr && *phrase) {
        return phrase;
    }
    std::ifstream file(ConfigFile());
    nlohmann::json config;
    try {
        config = engine::ParseBoundedJson(file);
    } catch (const std::exception&) {
        config = nlohmann::json::value_t::discarded;
    }
    if (config.is_discarded() || !config.is_object() || !config.contains("keyPhrase") ||
        !config["keyPhrase"].is_string() || config["keyPhrase"].get<std::string>().empty()) {
        throw EncryptorError("no store key phrase in " + ConfigFile().string());
    }
    return config["keyPhrase"].get<std::string>();
}

}  // namespace Orvanta
