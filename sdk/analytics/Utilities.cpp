#include "sdk/analytics/Utilities.h"

#include "sdk/analytics/TextCharacters.h"

namespace Orvanta {

std::string Utilities::MakeSafeForCode(std::string_view str) {
    std::string safe;
    for (std::size_t at = 0; at < str.size();) {
        const char32_t c = TextCharacters::Next(str, at).codePoint;
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        safe += kept ? static_cast<char>(c) : '_';
    }
    if (!safe.empty() && safe.front() >= '0' && safe.front() <= '9') {
        safe.insert(safe.begin(), '_');
    }
    return safe;
}

}  // namespace Orvanta
