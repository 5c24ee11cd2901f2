#pragma once
// Walking UTF-8 text one character (code point) at a time, for the SDK's text tools. A byte
// that does not start a well-formed sequence counts as one character of its own.

#include <cstddef>
#include <string_view>

namespace Orvanta {

struct TextCharacter {
    std::string_view bytes;  // the character as it stands in the text
    char32_t codePoint;      // U+FFFD for a malformed byte
};

class TextCharacters {
public:
    // The character at `at`, and `at` moved past it; at must be < text.size().
    static TextCharacter Next(std::string_view text, std::size_t& at);
    // Unicode's White_Space property: tab to carriage return, space, U+0085, no-break space, and
    // the other space and line separators.
    static bool IsWhiteSpace(char32_t c);
};

}  // namespace Orvanta
