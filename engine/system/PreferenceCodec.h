#pragma once
// The text form of the preference file. One entry a line, fields escaped so that any bytes
// survive, each line closed by the CRC-32 of what precedes it so that damage costs that line's
// key only, and a closing count line so that a torn file never reads as a shorter valid one:
//
//   frostfinger-preferences 2
//   i <key> <int> <crc>
//   f <key> <float, shortest round-trip form> <crc>
//   s <key> <string> <crc>
//   end <number of entries> <crc>
//
// Files of version 1 (the same lines without the checksums) are still read.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferenceCodec {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static std::string Encode(const Values& values);
    // The values, or nullopt with the first damage in `error`. Never a partial result.
    static std::optional<Values> Decode(std::string_view text, std::string& error);

    // Every entry on an intact line, and what was wrong with the others (empty: a clean file).
    struct Salvaged {
        Values values;
        std::vector<std::string> damage;
    };
    static Salvaged Salvage(std::string_view text);
};

}  // namespace engine
