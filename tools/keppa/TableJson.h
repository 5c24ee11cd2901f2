#pragma once
// Tables as typed JSON. Every value is {"$type": T, "v": V} with T one of bool, byte, sbyte,
// char, int16, uint16, int32, uint32, int64, uint64, single, double, decimal, datetime,
// timespan, string; null is null. A char is a one-character string, a decimal its text
// ("-1234.5600"), a datetime its ISO 8601 round-trip text, a timespan its ticks of 100 ns;
// NaN and the infinities are "NaN", "Infinity", "-Infinity". Record objects are
// {"$type": "record", "class": NAME, "v": {member: value, ...}}, an int array member
// {"$type": "int32[]", "v": [...]}. On input, plain JSON values mean bool, int32, double,
// string and null.

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "sdk/store/Hashtable.h"
#include "sdk/store/RecordRegistry.h"

namespace keppa {

// Input that is not a table of typed values.
class JsonTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::json TableToJson(const Orvanta::Hashtable& table);
Orvanta::Hashtable TableFromJson(const nlohmann::json& json,
                                 const Orvanta::RecordRegistry& registry);

}  // namespace keppa
