#include "sdk/analytics/TextCharacters.h"

namespace Orvanta {

TextCharacter TextCharacters::Next(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    }
    bool wellFormed = length > 0 && start + length <= text.size();
    for (std::size_t i = 1; wellFormed && i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[start + i]);
        wellFormed = (next & 0xC0) == 0x80;
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    if (wellFormed && ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) ||
                       (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)) {
        wellFormed = false;
    }
    if (!wellFormed) {
        at = start + 1;
        return {text.substr(start, 1), U'\uFFFD'};
    }
    at = start + length;
    return {text.substr(start, length), value};
}

bool TextCharacters::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace Orvanta
