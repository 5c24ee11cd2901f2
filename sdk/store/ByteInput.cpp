#include "sdk/store/ByteInput.h"

#include "engine/core/BitCast.h"
#include "sdk/store/NrbfError.h"

namespace Orvanta {

void ByteInput::Truncated() {
    throw NrbfError("stream truncated");
}

float ByteInput::F32() {
    return engine::BitCast<float>(U32());
}

double ByteInput::F64() {
    return engine::BitCast<double>(U64());
}

std::string_view ByteInput::StringView() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t b = U8();
        if (shift == 28 && b > 0x07) {
            throw NrbfError("string length out of range");
        }
        length |= std::uint32_t{b & 0x7Fu} << shift;
        if ((b & 0x80) == 0) {
            break;
        }
    }
    Need(length);
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
}

std::int32_t ByteInput::Count(std::size_t minBytesEach) {
    std::int32_t count = I32();
    if (count < 0) {
        throw NrbfError("negative count");
    }
    if (static_cast<std::size_t>(count) * minBytesEach > Remaining()) {
        throw NrbfError("count beyond the remaining bytes");
    }
    return count;
}

}  // namespace Orvanta
