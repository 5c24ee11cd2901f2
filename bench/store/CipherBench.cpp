#include <benchmark/benchmark.h>

#include "engine/crypto/Rijndael256.h"

#ifdef FF_HAVE_MCRYPT
#include <mcrypt.h>
#endif

namespace {

using engine::crypto::Bytes;
using engine::crypto::Rijndael256;
using Path = Rijndael256::Path;

constexpr std::size_t kPayloadSize = 64 * 1024;

Bytes Pattern(std::size_t n, std::uint8_t seed) {
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 131);
    }
    return bytes;
}

bool Skipped(benchmark::State& state, Path path) {
    if (!Rijndael256::Supports(path)) {
        state.SkipWithError("no AES-NI on this processor");
        return true;
    }
    return false;
}

// Each iteration is a whole-payload call as the store makes it: key schedule, padding, CBC.
void BM_CbcEncrypt64K(benchmark::State& state, Path path) {
    if (Skipped(state, path)) {
        return;
    }
    const Bytes key = Pattern(32, 1), iv = Pattern(32, 2), plain = Pattern(kPayloadSize, 3);
    for (auto _ : state) {
        Bytes cipher = Rijndael256::CbcEncrypt(key, iv, plain, path);
        benchmark::DoNotOptimize(cipher.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPayloadSize));
}
BENCHMARK_CAPTURE(BM_CbcEncrypt64K, Table, Path::Table);
BENCHMARK_CAPTURE(BM_CbcEncrypt64K, AesNi, Path::AesNi);

void BM_CbcDecrypt64K(benchmark::State& state, Path path) {
    if (Skipped(state, path)) {
        return;
    }
    const Bytes key = Pattern(32, 1), iv = Pattern(32, 2);
    const Bytes cipher = Rijndael256::CbcEncrypt(key, iv, Pattern(kPayloadSize, 3));
    for (auto _ : state) {
        auto plain = Rijndael256::CbcDecrypt(key, iv, cipher, path);
        benchmark::DoNotOptimize(plain->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPayloadSize));
}
BENCHMARK_CAPTURE(BM_CbcDecrypt64K, Table, Path::Table);
BENCHMARK_CAPTURE(BM_CbcDecrypt64K, AesNi, Path::AesNi);

#ifdef FF_HAVE_MCRYPT
// The same work through libmcrypt: copy (and pad) the input, set the key, run CBC in place.
void BM_Cbc64K_Mcrypt(benchmark::State& state, bool encrypt) {
    Bytes key = Pattern(32, 1), iv = Pattern(32, 2);
    const Bytes input = encrypt ? Pattern(kPayloadSize, 3)
                                : Rijndael256::CbcEncrypt(key, iv, Pattern(kPayloadSize, 3));
    char algorithm[] = MCRYPT_RIJNDAEL_256;
    char mode[] = MCRYPT_CBC;
    MCRYPT td = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    if (td == MCRYPT_FAILED) {
        state.SkipWithError("mcrypt_module_open failed");
        return;
    }
    for (auto _ : state) {
        Bytes buffer(input.begin(), input.end());
        if (encrypt) {
            buffer.insert(buffer.end(), 32, 32);
        }
        if (mcrypt_generic_init(td, key.data(), 32, iv.data()) < 0) {
            state.SkipWithError("mcrypt_generic_init failed");
            break;
        }
        const int size = static_cast<int>(buffer.size());
        encrypt ? mcrypt_generic(td, buffer.data(), size)
                : mdecrypt_generic(td, buffer.data(), size);
        mcrypt_generic_deinit(td);
        benchmark::DoNotOptimize(buffer.data());
    }
    mcrypt_module_close(td);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPayloadSize));
}
BENCHMARK_CAPTURE(BM_Cbc64K_Mcrypt, Encrypt, true);
BENCHMARK_CAPTURE(BM_Cbc64K_Mcrypt, Decrypt, false);
#endif

}  // namespace
