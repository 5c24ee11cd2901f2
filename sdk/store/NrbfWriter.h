#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sdk/store/Hashtable.h"
#include "sdk/store/RecordRegistry.h"

namespace Orvanta {

// Writes a table as a binary object stream in the layout the peer runtime writes: header, the
// table's class record, key array, value array, the record objects they refer to, message end.
// Object ids follow the peer's generator, which also spends an id on every repeated reference,
// so a table read from a peer's stream is written back with the same bytes.
class NrbfWriter {
public:
    // The stream followed by zero bytes up to BufferSizeFor(its length).
    // Throws NrbfError for a value with no binary form (e.g. an unregistered record class).
    static std::vector<std::uint8_t> WriteTable(const Hashtable& table,
                                                const RecordRegistry& registry);
    // 256 doubled as often as needed to hold streamLength bytes.
    static std::size_t BufferSizeFor(std::size_t streamLength);
};

}  // namespace Orvanta
