#pragma once

#include <cstdint>
#include <span>

#include "sdk/store/Hashtable.h"
#include "sdk/store/RecordRegistry.h"

namespace Orvanta {

// Reads a table from a binary object stream written by NrbfWriter or by the peer runtime.
// References may point forward and ids may have gaps; bytes after the message end are ignored.
// Malformed or hostile input throws NrbfError (never reads out of bounds, never allocates from
// a length the input cannot hold); a well-formed stream whose root is not a table throws
// TypeMismatchError.
class NrbfReader {
public:
    static Hashtable ReadTable(std::span<const std::uint8_t> bytes, const RecordRegistry& registry);
};

}  // namespace Orvanta
