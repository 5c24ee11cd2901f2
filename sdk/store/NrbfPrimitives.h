#pragma once

#include "sdk/store/BoxedValue.h"
#include "sdk/store/ByteInput.h"
#include "sdk/store/ByteOutput.h"
#include "sdk/store/NrbfCodes.h"

namespace Orvanta {

// The primitive code of a value kind; None for null, strings and records.
PrimitiveType PrimitiveTypeOf(ValueKind kind);
bool IsValuePrimitive(PrimitiveType type);  // a code a primitive value can carry

// The raw value, without a record header. A char is its UTF-8 form, a decimal its text.
// Throws NrbfError for a char that is half of a surrogate pair.
void WritePrimitive(ByteOutput& out, const BoxedValue& value);
// Throws NrbfError for a bad code, a malformed char, decimal text or an out-of-range date.
BoxedValue ReadPrimitive(ByteInput& in, PrimitiveType type);

// A primitive read and checked as ReadPrimitive does, kept raw until it becomes a value: the
// reader holds many of them, and this form copies as plain bytes.
struct RawPrimitive {
    PrimitiveType type = PrimitiveType::None;  // None: a null
    // A decimal's sign, scale and high word; its low and middle words are in bits. Spread out
    // so that a raw value takes 16 bytes.
    bool negative = false;
    std::uint8_t scale = 0;
    std::uint32_t high = 0;
    std::uint64_t bits = 0;  // the value's bits, widened (a char's code unit, a date as stored)
};
// Into a fresh raw (null) value, in place: the reader's slots are filled where they stand.
void ReadRawPrimitive(ByteInput& in, PrimitiveType type, RawPrimitive& raw);
BoxedValue ToValue(const RawPrimitive& raw);

}  // namespace Orvanta
