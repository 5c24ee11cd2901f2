#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvanta {

// Little-endian writes into a growing byte vector.
class ByteOutput {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void I32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
    void U16(std::uint16_t v) { Raw(v, 2); }
    void U32(std::uint32_t v) { Raw(v, 4); }
    void U64(std::uint64_t v) { Raw(v, 8); }
    void F32(float v);
    void F64(double v);
    // UTF-8 byte count as a 7-bit-group variable-length integer, then the bytes.
    void String(std::string_view text);

    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    void Raw(std::uint64_t v, int count);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace Orvanta
