#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// RFC 4648 standard alphabet with '=' padding and no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Strict: nullopt for characters outside the alphabet, whitespace, a length that is not a
// multiple of 4, misplaced or excess padding, or non-zero bits under the padding.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
