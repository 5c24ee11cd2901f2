#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <limits>
#include <stdexcept>

namespace engine::crypto {
namespace {

// Value of an alphabet character, or -1.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Padding count (0..2) of well-formed text, or -1. EVP_DecodeBlock alone is lenient about
// whitespace and misplaced '=' and reports the padded size, so the shape is checked here.
int CheckedPadding(std::string_view text) {
    if (text.size() % 4 != 0) {
        return -1;
    }
    int padding = 0;
    while (padding < 2 && !text.empty() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::size_t dataChars = text.size() - padding;
    for (std::size_t i = 0; i < dataChars; ++i) {
        if (SextetOf(text[i]) < 0) {
            return -1;
        }
    }
    if (padding > 0) {
        // Bits below the padding must be zero, otherwise two texts would decode alike.
        const int last = SextetOf(text[dataChars - 1]);
        const int unusedMask = padding == 1 ? 0x03 : 0x0f;
        if ((last & unusedMask) != 0) {
            return -1;
        }
    }
    return padding;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() / 3 * 4 > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 8) {
        throw std::length_error("Base64Encode: input too long");
    }
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // room for OpenSSL's NUL
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    const int padding = CheckedPadding(text);
    if (padding < 0 || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    Bytes bytes(text.size() / 4 * 3);
    if (text.empty()) {
        return bytes;
    }
    const int decoded =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (decoded != static_cast<int>(bytes.size())) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - static_cast<std::size_t>(padding));
    return bytes;
}

}  // namespace engine::crypto
