#pragma once
// First stage of reading: records into an object graph of ids, with references left unresolved,
// so that references may point forward. Checks every length against the bytes that remain and
// caps the nesting of inline records. Names and texts in the graph are views into the parsed
// bytes, so that parsing copies no string: the graph is valid only as long as those bytes are.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "sdk/store/BoxedValue.h"
#include "sdk/store/NrbfCodes.h"
#include "sdk/store/NrbfIdTable.h"
#include "sdk/store/NrbfPrimitives.h"
#include "sdk/store/Record.h"
#include "sdk/store/RecordRegistry.h"

namespace Orvanta {

class ByteInput;

struct NrbfSlot {
    enum class Tag : std::uint8_t { Value, Reference, Nulls };
    Tag tag = Tag::Value;
    std::int32_t id = 0;     // Reference
    std::int32_t count = 0;  // Nulls: a run of this many nulls (arrays only)
    // Reference to an object defined in place: its position in NrbfGraph::objects, so that
    // the reader need not look its id up; -1 for a reference record.
    std::int32_t position = -1;
    RawPrimitive value;  // Value: a primitive or a null
};

struct NrbfMember {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
};

struct NrbfClassLayout {
    std::string_view name;
    bool system = false;
    std::vector<NrbfMember> members;
    const RecordClass* registered = nullptr;  // null for the table's own system class
};

struct NrbfObject {
    enum class Type : std::uint8_t { String, ObjectArray, Int32Array, Class };
    Type type = Type::String;
    std::int32_t length = 0;      // ObjectArray: elements, counting every null of a run
    std::int32_t layout = -1;     // Class: position in NrbfGraph::layouts
    std::int32_t numbers = -1;    // Int32Array: position in NrbfGraph::numbers
    std::string_view text;        // String
    std::vector<NrbfSlot> slots;  // ObjectArray elements or Class members
};

struct NrbfGraph {
    NrbfGraph(std::size_t flatIdLimit, std::size_t expectedObjects)
        : ids(flatIdLimit, expectedObjects + 16) {}

    // The object of an id, or null.
    const NrbfObject* Find(std::int32_t id) const {
        std::int32_t at = ids.Find(id);
        return at == NrbfIdTable::kAbsent ? nullptr : &objects[static_cast<std::size_t>(at)];
    }
    // The object a Reference slot points to, or null.
    const NrbfObject* Find(const NrbfSlot& slot) const {
        return slot.position >= 0 ? &objects[static_cast<std::size_t>(slot.position)]
                                  : Find(slot.id);
    }
    std::size_t PositionOf(const NrbfObject& object) const {
        return static_cast<std::size_t>(&object - objects.data());
    }

    std::int32_t rootId = 0;
    std::vector<NrbfObject> objects;  // in the order their records end
    NrbfIdTable ids;                  // object id -> position in objects
    std::vector<NrbfClassLayout> layouts;
    std::vector<Int32Array> numbers;       // kept aside: rare, and most objects are strings
    std::vector<std::int32_t> referenced;  // the ids that reference records point to
};

class NrbfParser {
public:
    static constexpr int kMaxDepth = 32;

    // Parses up to the message end; later bytes are ignored. Throws NrbfError.
    static NrbfGraph Parse(std::span<const std::uint8_t> bytes, const RecordRegistry& registry);

private:
    NrbfParser(ByteInput& in, const RecordRegistry& registry, std::size_t size);

    void ReadHeader();
    void ReadLibrary();
    std::int32_t ReadObject(RecordType type, int depth);
    void ReadSlot(NrbfSlot& slot, int depth, bool inArray);
    void ReadArray(NrbfObject& array, int depth);
    void ReadMembers(NrbfObject& object, int depth);
    std::int32_t ReadLayout(bool system);
    // A new, empty object in the graph under id.
    NrbfObject& Define(std::int32_t id);

    ByteInput& in_;
    const RecordRegistry& registry_;
    NrbfGraph graph_;
    NrbfIdTable layoutIds_;  // id of the object that brought a layout -> position in layouts
    NrbfIdTable libraries_;  // library id -> 0
    // Array slots that may still be reserved ahead: one per input byte in all, since a run of
    // nulls fills many elements with one slot and a length alone must not claim memory.
    std::size_t slotsToReserve_;
};

}  // namespace Orvanta
