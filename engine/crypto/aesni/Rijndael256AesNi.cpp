#include "engine/crypto/aesni/Rijndael256AesNi.h"

#ifdef FF_AESNI_PATH

#include <immintrin.h>

#include "engine/crypto/Rijndael256.h"

// Only functions marked so may use the instructions; the rest of the file, and any inline code
// it pulls in from headers, stays safe to run on a processor without them.
#define FF_AESNI __attribute__((target("aes,sse4.1")))

namespace engine::crypto::aesni {
namespace {

constexpr int kRounds = Rijndael256::kRounds;
constexpr int kRoundKeys = 2 * (kRounds + 1);  // two halves a round
constexpr int kLanes = 4;                      // decryption blocks in flight

// AESENC and AESDEC shift the rows of each 4-column half by 0, 1, 2, 3 on their own. Before each
// round the state is permuted so that this shift lands every byte where the 8-column shift
// puts it: each half takes some bytes from the other one (a blend), then reorders (a shuffle).
struct Permutation {
    alignas(16) std::uint8_t shuffle[16];
    alignas(16) std::uint8_t fromOther[16];  // blend mask, indexed by source byte
};

constexpr int Mod(int x, int m) {
    return ((x % m) + m) % m;
}

// The column (0..7) whose byte must go to `column` of `half` in `row`, so that the instruction's
// own shift (left when encrypting, direction +1; right when decrypting, -1) completes the wide one.
constexpr int SourceColumn(int direction, int half, int column, int row) {
    const int shift = static_cast<int>(Rijndael256::kRowShifts[static_cast<std::size_t>(row)]);
    return Mod(4 * half + Mod(column - direction * row, 4) + direction * shift, 8);
}

constexpr Permutation MakePermutation(int direction, int half) {
    Permutation p{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int source = SourceColumn(direction, half, column, row);
            const int at = 4 * (source % 4) + row;
            p.shuffle[4 * column + row] = static_cast<std::uint8_t>(at);
            p.fromOther[at] = source / 4 != half ? 0x80 : 0x00;
        }
    }
    return p;
}

constexpr bool Same(const Permutation& a, const Permutation& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.shuffle[i] != b.shuffle[i] || a.fromOther[i] != b.fromOther[i]) {
            return false;
        }
    }
    return true;
}

constexpr Permutation kEncrypt = MakePermutation(+1, 0);
constexpr Permutation kDecrypt = MakePermutation(-1, 0);
// One mask and one shuffle serve both halves (with the blend's inputs swapped).
static_assert(Same(kEncrypt, MakePermutation(+1, 1)));
static_assert(Same(kDecrypt, MakePermutation(-1, 1)));

struct Block {
    __m128i lo, hi;  // columns 0-3 and 4-7
};

FF_AESNI inline __m128i Load(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

FF_AESNI inline Block LoadBlock(const std::uint8_t* p) {
    return {Load(p), Load(p + 16)};
}

FF_AESNI inline void StoreBlock(Block b, std::uint8_t* p) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), b.lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), b.hi);
}

FF_AESNI inline Block Xor(Block a, Block b) {
    return {_mm_xor_si128(a.lo, b.lo), _mm_xor_si128(a.hi, b.hi)};
}

struct Schedule {
    __m128i keys[kRoundKeys];
    __m128i shuffle, fromOther;
};

FF_AESNI inline Schedule MakeSchedule(const std::uint32_t* words, const Permutation& p) {
    // Words hold row 0 in their top byte; the instructions take the bytes in column order.
    const __m128i swap = _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    Schedule s;
    for (int i = 0; i < kRoundKeys; ++i) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + 4 * i));
        s.keys[i] = _mm_shuffle_epi8(w, swap);
    }
    s.shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(p.shuffle));
    s.fromOther = _mm_load_si128(reinterpret_cast<const __m128i*>(p.fromOther));
    return s;
}

FF_AESNI inline Block Permute(Block b, const Schedule& s) {
    return {_mm_shuffle_epi8(_mm_blendv_epi8(b.lo, b.hi, s.fromOther), s.shuffle),
            _mm_shuffle_epi8(_mm_blendv_epi8(b.hi, b.lo, s.fromOther), s.shuffle)};
}

FF_AESNI inline Block Encrypt(Block b, const Schedule& s) {
    b = Xor(b, {s.keys[0], s.keys[1]});
    for (int round = 1; round < kRounds; ++round) {
        b = Permute(b, s);
        b = {_mm_aesenc_si128(b.lo, s.keys[2 * round]),
             _mm_aesenc_si128(b.hi, s.keys[2 * round + 1])};
    }
    b = Permute(b, s);
    return {_mm_aesenclast_si128(b.lo, s.keys[2 * kRounds]),
            _mm_aesenclast_si128(b.hi, s.keys[2 * kRounds + 1])};
}

// Several independent blocks round by round, so the instructions' latencies overlap.
template <int N>
FF_AESNI inline void Decrypt(Block (&b)[N], const Schedule& s) {
    for (Block& x : b) {
        x = Xor(x, {s.keys[0], s.keys[1]});
    }
    for (int round = 1; round < kRounds; ++round) {
        for (Block& x : b) {
            x = Permute(x, s);
            x = {_mm_aesdec_si128(x.lo, s.keys[2 * round]),
                 _mm_aesdec_si128(x.hi, s.keys[2 * round + 1])};
        }
    }
    for (Block& x : b) {
        x = Permute(x, s);
        x = {_mm_aesdeclast_si128(x.lo, s.keys[2 * kRounds]),
             _mm_aesdeclast_si128(x.hi, s.keys[2 * kRounds + 1])};
    }
}

FF_AESNI void EncryptCbc(const std::uint32_t* encKeys, const std::uint8_t* iv,
                         const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) {
    const Schedule s = MakeSchedule(encKeys, kEncrypt);
    Block chain = LoadBlock(iv);
    for (std::size_t i = 0; i < blocks; ++i) {
        chain = Encrypt(Xor(LoadBlock(in + 32 * i), chain), s);
        StoreBlock(chain, out + 32 * i);
    }
}

FF_AESNI void DecryptCbc(const std::uint32_t* decKeys, const std::uint8_t* iv,
                         const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) {
    const Schedule s = MakeSchedule(decKeys, kDecrypt);
    Block chain = LoadBlock(iv);
    std::size_t i = 0;
    // All of a group is read before any of it is written, so in and out may be one buffer.
    for (; i + kLanes <= blocks; i += kLanes) {
        Block cipher[kLanes + 1], plain[kLanes];
        cipher[0] = chain;
        for (int lane = 0; lane < kLanes; ++lane) {
            cipher[lane + 1] = plain[lane] = LoadBlock(in + 32 * (i + lane));
        }
        Decrypt(plain, s);
        for (int lane = 0; lane < kLanes; ++lane) {
            StoreBlock(Xor(plain[lane], cipher[lane]), out + 32 * (i + lane));
        }
        chain = cipher[kLanes];
    }
    for (; i < blocks; ++i) {
        const Block cipher = LoadBlock(in + 32 * i);
        Block plain[1] = {cipher};
        Decrypt(plain, s);
        StoreBlock(Xor(plain[0], chain), out + 32 * i);
        chain = cipher;
    }
}

}  // namespace

bool AesNiAvailable() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
}

// Plain entry points: the target attribute stays on this file's own functions.
void CbcEncrypt(const std::uint32_t* encKeys, const std::uint8_t* iv, const std::uint8_t* in,
                std::uint8_t* out, std::size_t blocks) {
    EncryptCbc(encKeys, iv, in, out, blocks);
}

void CbcDecrypt(const std::uint32_t* decKeys, const std::uint8_t* iv, const std::uint8_t* in,
                std::uint8_t* out, std::size_t blocks) {
    DecryptCbc(decKeys, iv, in, out, blocks);
}

}  // namespace engine::crypto::aesni

#endif
