#pragma once
// Record classes: application types that a table may hold as values. A class describes its
// members once (RecordClass); instances hand their member values out and take them back in the
// same order. Only classes added to a RecordRegistry can be written or read.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "sdk/store/BoxedValue.h"
#include "sdk/store/NrbfCodes.h"

namespace Orvanta {

enum class MemberKind : std::uint8_t {
    Primitive,   // written raw, of the member's primitive type
    String,      // a string or null
    Object,      // any storable value (boxed primitives carry their type)
    Int32Array,  // an array of int32, or null
};

struct MemberSpec {
    std::string name;
    MemberKind kind = MemberKind::Object;
    PrimitiveType primitive = PrimitiveType::None;  // for MemberKind::Primitive
};

using Int32Array = std::shared_ptr<std::vector<std::int32_t>>;
using MemberValue = std::variant<BoxedValue, Int32Array>;

class Record;

struct RecordClass {
    std::string library;  // the library record's name
    std::string name;     // the class record's name; unique in a registry
    std::vector<MemberSpec> members;
    std::function<std::shared_ptr<Record>()> create;
};

class Record {
public:
    virtual ~Record() = default;

    virtual const RecordClass& Class() const = 0;
    // One value per member of Class(), in that order, each of the member's kind.
    virtual std::vector<MemberValue> Members() const = 0;
    // Takes values as Members() gives them (the reader has checked each kind); throws NrbfError
    // for content the class cannot hold.
    virtual void SetMembers(std::vector<MemberValue> values) = 0;

    // Same class and equal members.
    bool Equals(const Record& other) const;
};

}  // namespace Orvanta
