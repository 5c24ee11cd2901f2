#include "sdk/store/ByteOutput.h"

#include <cstring>

#include "engine/core/BitCast.h"

namespace Orvanta {

void ByteOutput::Grow(std::size_t total) {
    std::size_t room = bytes_.capacity() == 0 ? 256 : bytes_.capacity();
    while (room < total) {
        room *= 2;
    }
    bytes_.resize(room);
}

void ByteOutput::F32(float v) {
    U32(engine::BitCast<std::uint32_t>(v));
}

void ByteOutput::F64(double v) {
    U64(engine::BitCast<std::uint64_t>(v));
}

void ByteOutput::String(std::string_view text) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        U8(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    U8(static_cast<std::uint8_t>(length));
    if (!text.empty()) {
        std::memcpy(Extend(text.size()), text.data(), text.size());
    }
}

}  // namespace Orvanta
