#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// PBKDF2 with HMAC-SHA1 over the password's bytes as given (callers pass UTF-8).
// Throws std::invalid_argument when iterations < 1, std::runtime_error if derivation fails.
Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length);

}  // namespace engine::crypto
