#include "sdk/store/NrbfReader.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "sdk/store/NrbfError.h"
#include "sdk/store/NrbfParser.h"

namespace Orvanta {

namespace {

// Second stage: resolves references and rebuilds values. Record objects are built once per id,
// so shared objects stay shared; cycles are rejected (they could only leak).
class GraphResolver {
public:
    explicit GraphResolver(const NrbfGraph& graph) : graph_(graph) {}

    Hashtable Table();

private:
    const NrbfObject& Object(std::int32_t id) const;
    const NrbfObject& Array(const NrbfObject& table, std::string_view member) const;
    BoxedValue Value(const NrbfSlot& slot, int depth);
    RecordPtr Build(std::int32_t id, const NrbfObject& object, int depth);
    MemberValue Member(const NrbfClassLayout& layout, const NrbfObject& object,
                       const MemberSpec& spec, int depth);

    const NrbfGraph& graph_;
    std::unordered_map<std::int32_t, RecordPtr> records_;
    std::unordered_set<std::int32_t> building_;
};

// Walks an array's slots one element at a time, expanding runs of nulls.
class Elements {
public:
    explicit Elements(const NrbfObject& array) : slots_(array.slots) {}

    const NrbfSlot& Next() {
        const NrbfSlot& slot = slots_[index_];
        if (slot.tag != NrbfSlot::Tag::Nulls) {
            ++index_;
            return slot;
        }
        if (++usedOfRun_ == slot.count) {
            usedOfRun_ = 0;
            ++index_;
        }
        return kNull;
    }

private:
    static inline const NrbfSlot kNull{};
    const std::vector<NrbfSlot>& slots_;
    std::size_t index_ = 0;
    std::int32_t usedOfRun_ = 0;
};

const NrbfObject& GraphResolver::Object(std::int32_t id) const {
    auto it = graph_.objects.find(id);
    if (it == graph_.objects.end()) {
        throw NrbfError("unresolved reference " + std::to_string(id));
    }
    return it->second;
}

const NrbfObject& GraphResolver::Array(const NrbfObject& table, std::string_view member) const {
    const auto& names = table.layout->memberNames;
    auto at = std::find(names.begin(), names.end(), member);
    if (at == names.end()) {
        throw NrbfError("table without " + std::string(member));
    }
    const NrbfSlot& slot = table.slots[static_cast<std::size_t>(at - names.begin())];
    if (slot.tag != NrbfSlot::Tag::Reference) {
        throw NrbfError("table " + std::string(member) + " is not an array");
    }
    const NrbfObject& array = Object(slot.id);
    if (array.type != NrbfObject::Type::ObjectArray) {
        throw NrbfError("table " + std::string(member) + " is not an object array");
    }
    return array;
}

Hashtable GraphResolver::Table() {
    const NrbfObject& root = Object(graph_.rootId);
    if (root.type != NrbfObject::Type::Class || !root.layout->system) {
        throw TypeMismatchError("the stream's root is not a table");
    }
    const NrbfObject& keys = Array(root, "Keys");
    const NrbfObject& values = Array(root, "Values");
    if (keys.length != values.length) {
        throw NrbfError("key and value arrays differ in length");
    }
    Hashtable table;
    Elements nextKey(keys), nextValue(values);
    for (std::int32_t i = 0; i < keys.length; ++i) {
        BoxedValue key = Value(nextKey.Next(), 0);
        if (key.Kind() != ValueKind::String) {
            throw NrbfError("a key that is not a string");
        }
        if (!table.Add(key.As<std::string>(), Value(nextValue.Next(), 0))) {
            throw NrbfError("duplicate key");
        }
    }
    return table;
}

BoxedValue GraphResolver::Value(const NrbfSlot& slot, int depth) {
    if (slot.tag == NrbfSlot::Tag::Value) {
        return slot.value;
    }
    if (slot.tag == NrbfSlot::Tag::Nulls) {
        throw NrbfError("null run outside an array");
    }
    const NrbfObject& object = Object(slot.id);
    if (object.type == NrbfObject::Type::String) {
        return object.text;
    }
    if (object.type == NrbfObject::Type::Class && object.layout->registered != nullptr) {
        return Build(slot.id, object, depth + 1);
    }
    throw NrbfError("a value that is neither a primitive, a string nor a record");
}

RecordPtr GraphResolver::Build(std::int32_t id, const NrbfObject& object, int depth) {
    if (auto done = records_.find(id); done != records_.end()) {
        return done->second;
    }
    if (depth > NrbfParser::kMaxDepth) {
        throw NrbfError("records nested too deeply");
    }
    if (!building_.insert(id).second) {
        throw NrbfError("a record that contains itself");
    }
    const RecordClass& recordClass = *object.layout->registered;
    std::vector<MemberValue> values;
    for (const MemberSpec& spec : recordClass.members) {
        values.push_back(Member(*object.layout, object, spec, depth));
    }
    RecordPtr record = recordClass.create();
    record->SetMembers(std::move(values));
    building_.erase(id);
    records_.emplace(id, record);
    return record;
}

MemberValue GraphResolver::Member(const NrbfClassLayout& layout, const NrbfObject& object,
                                  const MemberSpec& spec, int depth) {
    auto at = std::find(layout.memberNames.begin(), layout.memberNames.end(), spec.name);
    if (at == layout.memberNames.end()) {
        throw NrbfError("member " + spec.name + " missing");
    }
    auto index = static_cast<std::size_t>(at - layout.memberNames.begin());
    BinaryType type = layout.types[index];
    const NrbfSlot& slot = object.slots[index];
    switch (spec.kind) {
        case MemberKind::Primitive:
            if (type != BinaryType::Primitive || layout.primitives[index] != spec.primitive) {
                throw NrbfError("member " + spec.name + " has another type");
            }
            return slot.value;
        case MemberKind::Int32Array: {
            if (slot.tag == NrbfSlot::Tag::Value && slot.value.IsNull()) {
                return Int32Array{};
            }
            const NrbfObject* array =
                slot.tag == NrbfSlot::Tag::Reference ? &Object(slot.id) : nullptr;
            if (array == nullptr || array->type != NrbfObject::Type::Int32Array) {
                throw NrbfError("member " + spec.name + " is not an int array");
            }
            return array->numbers;
        }
        case MemberKind::String: {
            BoxedValue value = Value(slot, depth);
            if (!value.IsNull() && value.Kind() != ValueKind::String) {
                throw NrbfError("member " + spec.name + " is not a string");
            }
            return value;
        }
        default:
            return Value(slot, depth);
    }
}

}  // namespace

Hashtable NrbfReader::ReadTable(std::span<const std::uint8_t> bytes,
                                const RecordRegistry& registry) {
    NrbfGraph graph = NrbfParser::Parse(bytes, registry);
    return GraphResolver(graph).Table();
}

}  // namespace Orvanta
