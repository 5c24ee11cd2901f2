#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Orvanta {

// Bounds-checked little-endian reads; every read past the end throws NrbfError.
class ByteInput {
public:
    explicit ByteInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - pos_; }
    std::uint8_t U8() {
        Need(1);
        return bytes_[pos_++];
    }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Raw(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Raw(4)); }
    std::uint64_t U64() { return Raw(8); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
    float F32();
    double F64();
    // A length-prefixed string; the length must fit in the remaining bytes.
    std::string String() { return std::string(StringView()); }
    // The same, viewed in place: valid as long as the input bytes are.
    std::string_view StringView();
    // An int32 count that must be >= 0 and, at minBytesEach per item, fit in what is left.
    std::int32_t Count(std::size_t minBytesEach);

private:
    std::uint64_t Raw(int count) {
        Need(static_cast<std::size_t>(count));
        std::uint64_t v = 0;
        for (int i = 0; i < count; ++i) {
            v |= std::uint64_t{bytes_[pos_ + static_cast<std::size_t>(i)]} << (8 * i);
        }
        pos_ += static_cast<std::size_t>(count);
        return v;
    }
    void Need(std::size_t count) const {
        if (count > Remaining()) {
            Truncated();
        }
    }
    [[noreturn]] static void Truncated();

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace Orvanta
