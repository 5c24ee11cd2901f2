#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Rijndael with a 256-bit block and a 256-bit key (Nb = Nk = 8, 14 rounds). This is not AES,
// whose block is fixed at 128 bits; stored files use the wide block, so no library covers it.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32, kKeySize = 32;

    // Lookup tables run anywhere; the processor's AES instructions are faster where it has them.
    // Both give the same bytes.
    enum class Path { Table, AesNi };
    static bool Supports(Path path);
    static Path Fastest();  // AesNi where supported, else Table

    // Throws std::invalid_argument when this processor or build lacks `path`.
    explicit Rijndael256(std::span<const std::uint8_t, 32> key, Path path = Fastest());

    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    // CBC with PKCS#7 padding (always adds 1..32 bytes).
    // Throws std::invalid_argument unless key and iv are 32 bytes each.
    static Bytes CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> plain, Path path = Fastest());

    // nullopt when the length is not a positive multiple of 32 or the padding is invalid.
    // Throws std::invalid_argument unless key and iv are 32 bytes each.
    static std::optional<Bytes> CbcDecrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> cipher,
                                           Path path = Fastest());

    static constexpr int kRounds = 14;
    static constexpr std::size_t kColumns = 8;
    // ShiftRows moves row r left by kRowShifts[r] columns (the 8-column block's offsets).
    static constexpr std::array<std::size_t, 4> kRowShifts{0, 1, 3, 4};

private:
    // CBC over whole blocks; `in` and `out` may be the same buffer.
    void CbcEncryptBlocks(const std::uint8_t* iv, const std::uint8_t* in, std::uint8_t* out,
                          std::size_t blocks) const;
    void CbcDecryptBlocks(const std::uint8_t* iv, const std::uint8_t* in, std::uint8_t* out,
                          std::size_t blocks) const;
    void TableEncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void TableDecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    using RoundKeys = std::array<std::uint32_t, (kRounds + 1) * kColumns>;
    RoundKeys encKeys_{};
    RoundKeys decKeys_{};         // inverse-mixed, for the equivalent inverse cipher
    [[maybe_unused]] Path path_;  // read only where the AES-NI path is built
};

}  // namespace engine::crypto
