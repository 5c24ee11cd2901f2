#include "sdk/store/ByteOutput.h"

#include "engine/core/BitCast.h"

namespace Orvanta {

void ByteOutput::Raw(std::uint64_t v, int count) {
    for (int i = 0; i < count; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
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
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace Orvanta
