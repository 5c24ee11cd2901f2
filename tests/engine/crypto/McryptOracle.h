#pragma once

#include <optional>

#include "engine/crypto/Bytes.h"

#ifdef FF_HAVE_MCRYPT
#include <mcrypt.h>
#endif

namespace engine::crypto::test {

// CBC encryption by libmcrypt's rijndael-256, which does no padding: pad with PKCS#7 first.
// nullopt when the library is not built in.
inline std::optional<Bytes> McryptCbcEncrypt(Bytes key, Bytes iv, Bytes plain) {
#ifdef FF_HAVE_MCRYPT
    const std::size_t pad = 32 - plain.size() % 32;
    plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));
    char algorithm[] = MCRYPT_RIJNDAEL_256;
    char mode[] = MCRYPT_CBC;
    MCRYPT td = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    if (td == MCRYPT_FAILED) {
        return std::nullopt;
    }
    bool ok = mcrypt_generic_init(td, key.data(), static_cast<int>(key.size()), iv.data()) >= 0;
    if (ok) {
        ok = mcrypt_generic(td, plain.data(), static_cast<int>(plain.size())) == 0;
        mcrypt_generic_deinit(td);
    }
    mcrypt_module_close(td);
    if (!ok) {
        return std::nullopt;
    }
    return plain;
#else
    (void)key, (void)iv, (void)plain;
    return std::nullopt;
#endif
}

}  // namespace engine::crypto::test
