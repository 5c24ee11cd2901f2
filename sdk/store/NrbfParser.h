#pragma once
// First stage of reading: records into an object graph of ids, with references left unresolved,
// so that references may point forward. Checks every length against the bytes that remain and
// caps the nesting of inline records.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sdk/store/BoxedValue.h"
#include "sdk/store/NrbfCodes.h"
#include "sdk/store/Record.h"
#include "sdk/store/RecordRegistry.h"

namespace Orvanta {

class ByteInput;

struct NrbfSlot {
    enum class Tag : std::uint8_t { Value, Reference, Nulls };
    Tag tag = Tag::Value;
    BoxedValue value;        // Value
    std::int32_t id = 0;     // Reference
    std::int32_t count = 0;  // Nulls: a run of this many nulls (arrays only)
};

struct NrbfClassLayout {
    std::string name;
    bool system = false;
    std::vector<std::string> memberNames;
    std::vector<BinaryType> types;
    std::vector<PrimitiveType> primitives;    // per member, for Primitive and PrimitiveArray
    const RecordClass* registered = nullptr;  // null for the table's own system class
};

struct NrbfObject {
    enum class Type : std::uint8_t { String, ObjectArray, Int32Array, Class };
    Type type = Type::String;
    SharedString text;
    std::int32_t length = 0;      // ObjectArray: elements, counting every null of a run
    std::vector<NrbfSlot> slots;  // ObjectArray elements or Class members
    Int32Array numbers;           // Int32Array
    std::shared_ptr<const NrbfClassLayout> layout;  // Class
};

struct NrbfGraph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, NrbfObject> objects;
};

class NrbfParser {
public:
    static constexpr int kMaxDepth = 32;

    // Parses up to the message end; later bytes are ignored. Throws NrbfError.
    static NrbfGraph Parse(std::span<const std::uint8_t> bytes, const RecordRegistry& registry);

private:
    NrbfParser(ByteInput& in, const RecordRegistry& registry) : in_(in), registry_(registry) {}

    void ReadHeader();
    void ReadLibrary();
    std::int32_t ReadObject(RecordType type, int depth);
    NrbfSlot ReadSlot(int depth, bool inArray);
    void ReadArray(NrbfObject& array, int depth);
    void ReadMembers(NrbfObject& object, int depth);
    std::shared_ptr<const NrbfClassLayout> ReadLayout(bool system);
    void Define(std::int32_t id, NrbfObject object);

    ByteInput& in_;
    const RecordRegistry& registry_;
    NrbfGraph graph_;
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassLayout>> layouts_;
    std::unordered_set<std::int32_t> libraries_;
};

}  // namespace Orvanta
