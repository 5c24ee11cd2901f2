#include "sdk/store/NrbfPrimitives.h"

#include "engine/core/BitCast.h"
#include "sdk/store/NrbfError.h"

namespace Orvanta {

namespace {

void WriteChar(ByteOutput& out, char16_t c) {
    if (c < 0x80) {
        out.U8(static_cast<std::uint8_t>(c));
    } else if (c < 0x800) {
        out.U8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
        out.U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    } else if (c >= 0xD800 && c <= 0xDFFF) {
        throw NrbfError("a char cannot hold half of a surrogate pair");
    } else {
        out.U8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
        out.U8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
        out.U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    }
}

char16_t ReadChar(ByteInput& in) {
    std::uint8_t first = in.U8();
    if (first < 0x80) {
        return first;
    }
    int extra = (first & 0xE0) == 0xC0 ? 1 : ((first & 0xF0) == 0xE0 ? 2 : -1);
    if (extra < 0) {
        throw NrbfError("malformed char");
    }
    std::uint32_t c = first & (extra == 1 ? 0x1Fu : 0x0Fu);
    for (int i = 0; i < extra; ++i) {
        std::uint8_t next = in.U8();
        if ((next & 0xC0) != 0x80) {
            throw NrbfError("malformed char");
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    if ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (c >= 0xD800 && c <= 0xDFFF)) {
        throw NrbfError("malformed char");
    }
    return static_cast<char16_t>(c);
}

}  // namespace

PrimitiveType PrimitiveTypeOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::Boolean:
            return PrimitiveType::Boolean;
        case ValueKind::Byte:
            return PrimitiveType::Byte;
        case ValueKind::SByte:
            return PrimitiveType::SByte;
        case ValueKind::Char:
            return PrimitiveType::Char;
        case ValueKind::Int16:
            return PrimitiveType::Int16;
        case ValueKind::UInt16:
            return PrimitiveType::UInt16;
        case ValueKind::Int32:
            return PrimitiveType::Int32;
        case ValueKind::UInt32:
            return PrimitiveType::UInt32;
        case ValueKind::Int64:
            return PrimitiveType::Int64;
        case ValueKind::UInt64:
            return PrimitiveType::UInt64;
        case ValueKind::Single:
            return PrimitiveType::Single;
        case ValueKind::Double:
            return PrimitiveType::Double;
        case ValueKind::Decimal:
            return PrimitiveType::Decimal;
        case ValueKind::DateTime:
            return PrimitiveType::DateTime;
        case ValueKind::TimeSpan:
            return PrimitiveType::TimeSpan;
        default:
            return PrimitiveType::None;
    }
}

bool IsValuePrimitive(PrimitiveType type) {
    auto code = static_cast<int>(type);
    return code >= 1 && code <= 16 && code != 4;
}

void WritePrimitive(ByteOutput& out, const BoxedValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                out.U8(v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                out.U8(v);
            } else if constexpr (std::is_same_v<T, std::int8_t>) {
                out.U8(static_cast<std::uint8_t>(v));
            } else if constexpr (std::is_same_v<T, char16_t>) {
                WriteChar(out, v);
            } else if constexpr (std::is_same_v<T, std::int16_t>) {
                out.U16(static_cast<std::uint16_t>(v));
            } else if constexpr (std::is_same_v<T, std::uint16_t>) {
                out.U16(v);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                out.I32(v);
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                out.U32(v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out.U64(static_cast<std::uint64_t>(v));
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                out.U64(v);
            } else if constexpr (std::is_same_v<T, float>) {
                out.F32(v);
            } else if constexpr (std::is_same_v<T, double>) {
                out.F64(v);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                out.String(v.ToString());
            } else if constexpr (std::is_same_v<T, DateTime>) {
                out.U64(v.data);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                out.U64(static_cast<std::uint64_t>(v.ticks));
            } else {
                throw NrbfError("not a primitive value");
            }
        },
        value.storage());
}

BoxedValue ReadPrimitive(ByteInput& in, PrimitiveType type) {
    RawPrimitive raw;
    ReadRawPrimitive(in, type, raw);
    return ToValue(raw);
}

void ReadRawPrimitive(ByteInput& in, PrimitiveType type, RawPrimitive& raw) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            raw.bits = in.U8();
            break;
        case PrimitiveType::Char:
            raw.bits = ReadChar(in);
            break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            raw.bits = in.U16();
            break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            raw.bits = in.U32();
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
            raw.bits = in.U64();
            break;
        case PrimitiveType::Decimal: {
            auto parsed = Decimal::Parse(in.StringView());
            if (!parsed) {
                throw NrbfError("malformed decimal");
            }
            raw.bits = parsed->lo | (std::uint64_t{parsed->mid} << 32);
            raw.high = parsed->hi;
            raw.scale = parsed->scale;
            raw.negative = parsed->negative;
            break;
        }
        case PrimitiveType::DateTime:
            raw.bits = in.U64();
            if (!DateTime{raw.bits}.IsValid()) {
                throw NrbfError("date out of range");
            }
            break;
        default:
            throw NrbfError("invalid primitive type");
    }
    raw.type = type;
}

BoxedValue ToValue(const RawPrimitive& raw) {
    const std::uint64_t bits = raw.bits;
    switch (raw.type) {
        case PrimitiveType::Boolean:
            return bits != 0;
        case PrimitiveType::Byte:
            return static_cast<std::uint8_t>(bits);
        case PrimitiveType::SByte:
            return static_cast<std::int8_t>(bits);
        case PrimitiveType::Char:
            return static_cast<char16_t>(bits);
        case PrimitiveType::Int16:
            return static_cast<std::int16_t>(bits);
        case PrimitiveType::UInt16:
            return static_cast<std::uint16_t>(bits);
        case PrimitiveType::Int32:
            return static_cast<std::int32_t>(bits);
        case PrimitiveType::UInt32:
            return static_cast<std::uint32_t>(bits);
        case PrimitiveType::Int64:
            return static_cast<std::int64_t>(bits);
        case PrimitiveType::UInt64:
            return bits;
        case PrimitiveType::Single:
            return engine::BitCast<float>(static_cast<std::uint32_t>(bits));
        case PrimitiveType::Double:
            return engine::BitCast<double>(bits);
        case PrimitiveType::TimeSpan:
            return TimeSpan{static_cast<std::int64_t>(bits)};
        case PrimitiveType::Decimal: {
            Decimal decimal;
            decimal.lo = static_cast<std::uint32_t>(bits);
            decimal.mid = static_cast<std::uint32_t>(bits >> 32);
            decimal.hi = raw.high;
            decimal.scale = raw.scale;
            decimal.negative = raw.negative;
            return decimal;
        }
        case PrimitiveType::DateTime:
            return DateTime{bits};
        default:
            return nullptr;
    }
}

}  // namespace Orvanta
