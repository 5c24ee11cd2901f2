#include "engine/crypto/Rijndael256.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/crypto/aesni/Rijndael256AesNi.h"

namespace engine::crypto {
namespace {

using Table = std::array<std::uint32_t, 256>;

constexpr std::uint8_t XTime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1, a = XTime(a)) {
        if (b & 1) {
            product ^= a;
        }
    }
    return product;
}

constexpr std::array<std::uint8_t, 256> MakeSbox() {
    std::array<std::uint8_t, 256> box{};
    for (int x = 0; x < 256; ++x) {
        // Multiplicative inverse by brute force; this only runs at compile time.
        std::uint8_t inv = 0;
        for (int y = 1; y < 256 && x != 0; ++y) {
            if (Mul(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
                inv = static_cast<std::uint8_t>(y);
                break;
            }
        }
        std::uint8_t s = inv;
        for (int shift = 1; shift <= 4; ++shift) {
            s ^= static_cast<std::uint8_t>((inv << shift) | (inv >> (8 - shift)));
        }
        box[x] = static_cast<std::uint8_t>(s ^ 0x63);
    }
    return box;
}

constexpr std::array<std::uint8_t, 256> Invert(const std::array<std::uint8_t, 256>& box) {
    std::array<std::uint8_t, 256> inverse{};
    for (int x = 0; x < 256; ++x) {
        inverse[box[x]] = static_cast<std::uint8_t>(x);
    }
    return inverse;
}

constexpr std::uint32_t Word(std::uint8_t r0, std::uint8_t r1, std::uint8_t r2, std::uint8_t r3) {
    return (std::uint32_t{r0} << 24) | (std::uint32_t{r1} << 16) | (std::uint32_t{r2} << 8) | r3;
}

constexpr auto kSbox = MakeSbox();
constexpr auto kInvSbox = Invert(kSbox);

// One table per input row, each the column a byte of that row adds after (Inv)MixColumns.
constexpr std::array<Table, 4> MakeTables(const std::array<std::uint8_t, 256>& box,
                                          std::array<std::uint8_t, 4> column) {
    std::array<Table, 4> tables{};
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t s = box[x];
        const std::uint32_t t =
            Word(Mul(s, column[0]), Mul(s, column[1]), Mul(s, column[2]), Mul(s, column[3]));
        for (int row = 0; row < 4; ++row) {
            tables[row][x] = std::rotr(t, 8 * row);
        }
    }
    return tables;
}

constexpr auto kTe = MakeTables(kSbox, {2, 1, 1, 3});
constexpr auto kTd = MakeTables(kInvSbox, {14, 9, 13, 11});

constexpr std::size_t kNb = Rijndael256::kColumns;
constexpr std::size_t kShift1 = Rijndael256::kRowShifts[1], kShift2 = Rijndael256::kRowShifts[2],
                      kShift3 = Rijndael256::kRowShifts[3];

constexpr std::uint8_t B(std::uint32_t w, int row) {
    return static_cast<std::uint8_t>(w >> (24 - 8 * row));
}

std::uint32_t SubWord(std::uint32_t w) {
    return Word(kSbox[B(w, 0)], kSbox[B(w, 1)], kSbox[B(w, 2)], kSbox[B(w, 3)]);
}

std::uint32_t InvMixColumn(std::uint32_t w) {
    // Td tables apply InvSbox first, so feed them Sbox outputs to keep only InvMixColumns.
    return kTd[0][kSbox[B(w, 0)]] ^ kTd[1][kSbox[B(w, 1)]] ^ kTd[2][kSbox[B(w, 2)]] ^
           kTd[3][kSbox[B(w, 3)]];
}

void Load(const std::uint8_t* in, const std::uint32_t* rk, std::uint32_t* s) {
    for (std::size_t c = 0; c < kNb; ++c) {
        s[c] = Word(in[4 * c], in[4 * c + 1], in[4 * c + 2], in[4 * c + 3]) ^ rk[c];
    }
}

void Store(const std::uint32_t* s, std::uint8_t* out) {
    for (std::size_t c = 0; c < kNb; ++c) {
        for (int row = 0; row < 4; ++row) {
            out[4 * c + row] = B(s[c], row);
        }
    }
}

void CheckSizes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Rijndael256::kKeySize || iv.size() != Rijndael256::kBlockSize) {
        throw std::invalid_argument("Rijndael256: key and iv must be 32 bytes");
    }
}

void XorBlock(std::uint8_t* dst, const std::uint8_t* src) {
    for (std::size_t i = 0; i < Rijndael256::kBlockSize; ++i) {
        dst[i] ^= src[i];
    }
}

// One full round over all eight columns, unrolled so the state stays in registers.
template <std::size_t... C>
void EncryptRound(const std::uint32_t* s, std::uint32_t* t, const std::uint32_t* rk,
                  std::index_sequence<C...>) {
    ((t[C] = kTe[0][B(s[C], 0)] ^ kTe[1][B(s[(C + kShift1) % kNb], 1)] ^
             kTe[2][B(s[(C + kShift2) % kNb], 2)] ^ kTe[3][B(s[(C + kShift3) % kNb], 3)] ^ rk[C]),
     ...);
}

// Decryption undoes the row shifts by shifting the other way.
constexpr std::size_t kBack1 = kNb - kShift1, kBack2 = kNb - kShift2, kBack3 = kNb - kShift3;

template <std::size_t... C>
void DecryptRound(const std::uint32_t* s, std::uint32_t* t, const std::uint32_t* rk,
                  std::index_sequence<C...>) {
    ((t[C] = kTd[0][B(s[C], 0)] ^ kTd[1][B(s[(C + kBack1) % kNb], 1)] ^
             kTd[2][B(s[(C + kBack2) % kNb], 2)] ^ kTd[3][B(s[(C + kBack3) % kNb], 3)] ^ rk[C]),
     ...);
}

constexpr auto kAllColumns = std::make_index_sequence<kNb>{};

}  // namespace

bool Rijndael256::Supports(Path path) {
#ifdef FF_AESNI_PATH
    if (path == Path::AesNi) {
        static const bool available = aesni::AesNiAvailable();
        return available;
    }
#endif
    return path == Path::Table;
}

Rijndael256::Path Rijndael256::Fastest() {
    static const Path fastest = Supports(Path::AesNi) ? Path::AesNi : Path::Table;
    return fastest;
}

Rijndael256::Rijndael256(std::span<const std::uint8_t, 32> key, Path path) : path_(path) {
    if (!Supports(path)) {
        throw std::invalid_argument("Rijndael256: the AES-NI path is not available here");
    }
    constexpr std::size_t kNk = kKeySize / 4;
    for (std::size_t i = 0; i < kNk; ++i) {
        encKeys_[i] = Word(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);
    }
    std::uint8_t rcon = 1;
    for (std::size_t i = kNk; i < encKeys_.size(); ++i) {
        std::uint32_t temp = encKeys_[i - 1];
        if (i % kNk == 0) {
            temp = SubWord(std::rotl(temp, 8)) ^ (std::uint32_t{rcon} << 24);
            rcon = XTime(rcon);
        } else if (i % kNk == 4) {
            temp = SubWord(temp);
        }
        encKeys_[i] = encKeys_[i - kNk] ^ temp;
    }
    // Equivalent inverse cipher: round keys in reverse order, inner ones through InvMixColumns.
    for (int round = 0; round <= kRounds; ++round) {
        for (std::size_t c = 0; c < kNb; ++c) {
            const std::uint32_t w = encKeys_[(kRounds - round) * kNb + c];
            const bool inner = round != 0 && round != kRounds;
            decKeys_[round * kNb + c] = inner ? InvMixColumn(w) : w;
        }
    }
}

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    constexpr std::uint8_t kNoChain[kBlockSize] = {};
    CbcEncryptBlocks(kNoChain, in, out, 1);
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    constexpr std::uint8_t kNoChain[kBlockSize] = {};
    CbcDecryptBlocks(kNoChain, in, out, 1);
}

void Rijndael256::CbcEncryptBlocks(const std::uint8_t* iv, const std::uint8_t* in,
                                   std::uint8_t* out, std::size_t blocks) const {
#ifdef FF_AESNI_PATH
    if (path_ == Path::AesNi) {
        aesni::CbcEncrypt(encKeys_.data(), iv, in, out, blocks);
        return;
    }
#endif
    std::uint8_t chain[kBlockSize];
    std::memcpy(chain, iv, kBlockSize);
    for (std::size_t i = 0; i < blocks; ++i) {
        XorBlock(chain, in + i * kBlockSize);
        TableEncryptBlock(chain, chain);
        std::memcpy(out + i * kBlockSize, chain, kBlockSize);
    }
}

void Rijndael256::CbcDecryptBlocks(const std::uint8_t* iv, const std::uint8_t* in,
                                   std::uint8_t* out, std::size_t blocks) const {
#ifdef FF_AESNI_PATH
    if (path_ == Path::AesNi) {
        aesni::CbcDecrypt(decKeys_.data(), iv, in, out, blocks);
        return;
    }
#endif
    // Last block first: a block's predecessor is then still ciphertext even when in is out.
    for (std::size_t i = blocks; i-- > 0;) {
        std::uint8_t* block = out + i * kBlockSize;
        TableDecryptBlock(in + i * kBlockSize, block);
        XorBlock(block, i == 0 ? iv : in + (i - 1) * kBlockSize);
    }
}

void Rijndael256::TableEncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    std::uint32_t s[kNb];
    std::uint32_t t[kNb];
    const std::uint32_t* rk = encKeys_.data();
    Load(in, rk, s);
    // Rounds 1..12 in pairs, ping-ponging between s and t; round 13 leaves the state in t.
    for (int round = 1; round < kRounds - 1; round += 2) {
        EncryptRound(s, t, rk + kNb, kAllColumns);
        EncryptRound(t, s, rk + 2 * kNb, kAllColumns);
        rk += 2 * kNb;
    }
    EncryptRound(s, t, rk + kNb, kAllColumns);
    rk += 2 * kNb;
    for (std::size_t c = 0; c < kNb; ++c) {
        s[c] = Word(kSbox[B(t[c], 0)], kSbox[B(t[(c + kShift1) % kNb], 1)],
                    kSbox[B(t[(c + kShift2) % kNb], 2)], kSbox[B(t[(c + kShift3) % kNb], 3)]) ^
               rk[c];
    }
    Store(s, out);
}

void Rijndael256::TableDecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    std::uint32_t s[kNb];
    std::uint32_t t[kNb];
    const std::uint32_t* rk = decKeys_.data();
    Load(in, rk, s);
    for (int round = 1; round < kRounds - 1; round += 2) {
        DecryptRound(s, t, rk + kNb, kAllColumns);
        DecryptRound(t, s, rk + 2 * kNb, kAllColumns);
        rk += 2 * kNb;
    }
    DecryptRound(s, t, rk + kNb, kAllColumns);
    rk += 2 * kNb;
    for (std::size_t c = 0; c < kNb; ++c) {
        s[c] = Word(kInvSbox[B(t[c], 0)], kInvSbox[B(t[(c + kBack1) % kNb], 1)],
                    kInvSbox[B(t[(c + kBack2) % kNb], 2)], kInvSbox[B(t[(c + kBack3) % kNb], 3)]) ^
               rk[c];
    }
    Store(s, out);
}

Bytes Rijndael256::CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                              std::span<const std::uint8_t> plain, Path path) {
    CheckSizes(key, iv);
    const Rijndael256 cipher(key.first<kKeySize>(), path);
    const std::size_t pad = kBlockSize - plain.size() % kBlockSize;
    Bytes out(plain.begin(), plain.end());
    out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
    cipher.CbcEncryptBlocks(iv.data(), out.data(), out.data(), out.size() / kBlockSize);
    return out;
}

std::optional<Bytes> Rijndael256::CbcDecrypt(std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> cipher, Path path) {
    CheckSizes(key, iv);
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return std::nullopt;
    }
    const Rijndael256 rijndael(key.first<kKeySize>(), path);
    Bytes out(cipher.size());
    rijndael.CbcDecryptBlocks(iv.data(), cipher.data(), out.data(), cipher.size() / kBlockSize);
    // Check the whole last block without early exit so timing does not tell where padding broke.
    const std::uint8_t pad = out.back();
    std::uint8_t bad = static_cast<std::uint8_t>((pad == 0) | (pad > kBlockSize));
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        const std::uint8_t inPad = static_cast<std::uint8_t>(i < pad);
        bad |= static_cast<std::uint8_t>(inPad & (out[out.size() - 1 - i] != pad));
    }
    if (bad) {
        return std::nullopt;
    }
    out.erase(out.end() - pad, out.end());
    return out;
}

}  // namespace engine::crypto
