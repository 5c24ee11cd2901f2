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

}  // namespace Orvanta
