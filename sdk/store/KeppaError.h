#pragma once

#include <string_view>

namespace Orvanta {

// What a store reports to its error listeners. Only CorruptedFile is ever raised.
enum class KeppaError : int { Unknown = 0, CorruptedFile = 1 };

// The value's name, which is what listeners print ("CorruptedFile").
constexpr std::string_view ToString(KeppaError error) {
    return error == KeppaError::CorruptedFile ? "CorruptedFile" : "Unknown";
}

}  // namespace Orvanta
