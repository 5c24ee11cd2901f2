#pragma once
// The text form of the preference file. One entry a line, fields escaped so that any bytes
// survive, and a closing count line so that a torn file never reads as a shorter valid one:
//
//   frostfinger-preferences 1
//   i <key> <int>
//   f <key> <float, shortest round-trip form>
//   s <key> <string>
//   end <number of entries>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceCodec {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static std::string Encode(const Values& values);
    // The values, or nullopt with the reason in `error`. Never a partial result.
    static std::optional<Values> Decode(std::string_view text, std::string& error);
};

}  // namespace engine
