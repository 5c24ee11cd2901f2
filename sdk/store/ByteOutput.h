#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvanta {

// Little-endian writes into a growing byte vector, whose room starts at 256 bytes and doubles
// as often as a write needs. The room is zero bytes ahead of the writes, so that a write is a
// store and not a vector resize.
class ByteOutput {
public:
    void U8(std::uint8_t v) { *Extend(1) = v; }
    void I32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
    void U16(std::uint16_t v) { Raw(v, 2); }
    void U32(std::uint32_t v) { Raw(v, 4); }
    void U64(std::uint64_t v) { Raw(v, 8); }
    void F32(float v);
    void F64(double v);
    // UTF-8 byte count as a 7-bit-group variable-length integer, then the bytes.
    void String(std::string_view text);

    // The bytes written; writes after this go on after them.
    std::vector<std::uint8_t>& bytes() {
        bytes_.resize(size_);
        return bytes_;
    }

private:
    void Raw(std::uint64_t v, int count) {
        std::uint8_t* at = Extend(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            at[i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    }
    // count more bytes at the end, to be written.
    std::uint8_t* Extend(std::size_t count) {
        if (count > bytes_.size() - size_) {
            Grow(size_ + count);
        }
        std::uint8_t* at = bytes_.data() + size_;
        size_ += count;
        return at;
    }
    void Grow(std::size_t total);

    std::vector<std::uint8_t> bytes_;  // the bytes written, then the room ahead
    std::size_t size_ = 0;
};

}  // namespace Orvanta
