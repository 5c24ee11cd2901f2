#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Orvanta {

// The store key phrase (KEY_PHRASE): the pass phrase every store payload is encrypted with.
// In order: an override set by code (tools, tests), the environment variable
// FROSTFINGER_KEPPA_PHRASE, the "keyPhrase" of config/keppa.json in the assets folder
// ($FROSTFINGER_ASSETS, else the folder the program was built with). Never log or print it.
class KeyPhrase {
public:
    static constexpr const char* kEnvironmentVariable = "FROSTFINGER_KEPPA_PHRASE";

    // Throws EncryptorError when no phrase is configured.
    static std::string Get();
    static void SetOverride(std::optional<std::string> phrase);
    static std::filesystem::path ConfigFile();
};

}  // namespace Orvanta
