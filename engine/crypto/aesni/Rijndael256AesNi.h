#pragma once

// Rijndael-256 on the processor's AES instructions. Built only for x86 (the build defines
// FF_HAVE_AESNI there); callers check AesNiAvailable() before using the rest.
#if defined(FF_HAVE_AESNI) && (defined(__x86_64__) || defined(__i386__))
#define FF_AESNI_PATH 1

#include <cstddef>
#include <cstdint>

namespace engine::crypto::aesni {

// The processor has AES-NI and SSE4.1.
bool AesNiAvailable();

// Round keys are the table code's: 15 rounds of 8 words, row 0 in the top byte; the decryption
// keys in reverse order and inverse-mixed. `in` and `out` may be the same buffer.
void CbcEncrypt(const std::uint32_t* encKeys, const std::uint8_t* iv, const std::uint8_t* in,
                std::uint8_t* out, std::size_t blocks);
void CbcDecrypt(const std::uint32_t* decKeys, const std::uint8_t* iv, const std::uint8_t* in,
                std::uint8_t* out, std::size_t blocks);

}  // namespace engine::crypto::aesni

#endif
