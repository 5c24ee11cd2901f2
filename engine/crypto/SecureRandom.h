#pragma once

#include <cstddef>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Fills out from the operating system's CSPRNG; throws std::runtime_error on failure.
void SecureRandom(std::span<std::uint8_t> out);
Bytes SecureRandomBytes(std::size_t n);

}  // namespace engine::crypto
