#include "sdk/store/NrbfReader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sdk/store/NrbfError.h"
#include "sdk/store/NrbfParser.h"

namespace Orvanta {

namespace {

// The strings of one read, made in one block: each value points into the block and keeps all
// of it alive, so that a table's strings cost one allocation, not one each. Strings beyond the
// block's room are made one by one.
class StringBlock {
public:
    void Reserve(std::size_t count) {
        if (count > 0) {
            block_ = std::make_shared<std::vector<std::string>>(count);
            room_ = count;
        }
    }
    SharedString Make(std::string_view text) {
        if (used_ == room_) {
            return std::make_shared<const std::string>(text);
        }
        std::string& made = (*block_)[used_++];
        made.assign(text);
        return SharedString(block_, &made);
    }

private:
    std::shared_ptr<std::vector<std::string>> block_;
    std::size_t used_ = 0;
    std::size_t room_ = 0;
};

// Second stage: resolves references and rebuilds values. Each string object becomes one shared
// string and each record object one record, so shared objects stay shared; cycles are rejected
// (they could only leak). State is kept by position in the graph, not in maps.
class GraphResolver {
public:
    explicit GraphResolver(const NrbfGraph& graph) : graph_(graph) {}

    Hashtable Table();

private:
    const NrbfObject& Object(std::int32_t id) const;
    const NrbfObject& Object(const NrbfSlot& reference) const;
    const NrbfObject& Array(const NrbfObject& table, std::string_view member) const;
    const NrbfClassLayout& Layout(const NrbfObject& object) const {
        return graph_.layouts[static_cast<std::size_t>(object.layout)];
    }
    std::size_t StringValues(const NrbfObject& array) const;
    std::string_view Key(const NrbfSlot& slot) const;
    BoxedValue Value(const NrbfSlot& slot, int depth);
    BoxedValue& Built(const NrbfObject& object);
    bool Referenced(const NrbfObject& object);
    BoxedValue Build(const NrbfObject& object, int depth);
    MemberValue Member(const NrbfClassLayout& layout, const NrbfObject& object,
                       const MemberSpec& spec, int depth);

    const NrbfGraph& graph_;
    std::vector<BoxedValue> built_;         // by position: the value made of a string or record
    std::vector<std::uint8_t> referenced_;  // by position: the target of a reference record
    std::vector<std::uint8_t> building_;    // by position: a record being built
    StringBlock strings_;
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

const NrbfObject& GraphResolver::Object(const NrbfSlot& reference) const {
    if (reference.position >= 0) {
        return graph_.objects[static_cast<std::size_t>(reference.position)];
    }
    return Object(reference.id);
}

const NrbfObject& GraphResolver::Object(std::int32_t id) const {
    const NrbfObject* object = graph_.Find(id);
    if (object == nullptr) {
        throw NrbfError("unresolved reference " + std::to_string(id));
    }
    return *object;
}

const NrbfObject& GraphResolver::Array(const NrbfObject& table, std::string_view member) const {
    const auto& members = Layout(table).members;
    auto at = std::find_if(members.begin(), members.end(),
                           [member](const NrbfMember& m) { return m.name == member; });
    if (at == members.end()) {
        throw NrbfError("table without " + std::string(member));
    }
    const NrbfSlot& slot = table.slots[static_cast<std::size_t>(at - members.begin())];
    if (slot.tag != NrbfSlot::Tag::Reference) {
        throw NrbfError("table " + std::string(member) + " is not an array");
    }
    const NrbfObject& array = Object(slot);
    if (array.type != NrbfObject::Type::ObjectArray) {
        throw NrbfError("table " + std::string(member) + " is not an object array");
    }
    return array;
}

Hashtable GraphResolver::Table() {
    const NrbfObject& root = Object(graph_.rootId);
    if (root.type != NrbfObject::Type::Class || !Layout(root).system) {
        throw TypeMismatchError("the stream's root is not a table");
    }
    const NrbfObject& keys = Array(root, "Keys");
    const NrbfObject& values = Array(root, "Values");
    if (keys.length != values.length) {
        throw NrbfError("key and value arrays differ in length");
    }
    strings_.Reserve(StringValues(values));
    Hashtable table;
    // Keys cannot be nulls, so each slot is at most one entry.
    table.Reserve(std::min(static_cast<std::size_t>(keys.length), keys.slots.size()));
    Elements nextKey(keys), nextValue(values);
    for (std::int32_t i = 0; i < keys.length; ++i) {
        std::string_view key = Key(nextKey.Next());
        if (!table.Add(key, Value(nextValue.Next(), 0))) {
            throw NrbfError("duplicate key");
        }
    }
    return table;
}

// How many of an array's elements are strings: a bound on the strings the table's values need.
std::size_t GraphResolver::StringValues(const NrbfObject& array) const {
    std::size_t count = 0;
    for (const NrbfSlot& slot : array.slots) {
        if (slot.tag == NrbfSlot::Tag::Reference) {
            const NrbfObject* object = graph_.Find(slot);
            count += object != nullptr && object->type == NrbfObject::Type::String ? 1 : 0;
        }
    }
    return count;
}

// A key's text in the stream: the table keeps a copy of its own, not a shared string.
std::string_view GraphResolver::Key(const NrbfSlot& slot) const {
    if (slot.tag == NrbfSlot::Tag::Reference) {
        const NrbfObject& object = Object(slot);
        if (object.type == NrbfObject::Type::String) {
            return object.text;
        }
    }
    throw NrbfError("a key that is not a string");
}

BoxedValue GraphResolver::Value(const NrbfSlot& slot, int depth) {
    if (slot.tag == NrbfSlot::Tag::Value) {
        return ToValue(slot.value);
    }
    if (slot.tag == NrbfSlot::Tag::Nulls) {
        throw NrbfError("null run outside an array");
    }
    const NrbfObject& object = Object(slot);
    if (object.type == NrbfObject::Type::String) {
        if (!Referenced(object)) {  // met only here, so nothing to share it with
            return BoxedValue(strings_.Make(object.text));
        }
        BoxedValue& text = Built(object);
        if (text.IsNull()) {
            text = BoxedValue(strings_.Make(object.text));
        }
        return text;
    }
    if (object.type == NrbfObject::Type::Class && Layout(object).registered != nullptr) {
        return Build(object, depth + 1);
    }
    throw NrbfError("a value that is neither a primitive, a string nor a record");
}

// Only an object that reference records point to can be met twice; the rest need no memory of
// what they became.
bool GraphResolver::Referenced(const NrbfObject& object) {
    if (referenced_.empty()) {
        referenced_.resize(graph_.objects.size(), 0);
        for (std::int32_t id : graph_.referenced) {
            if (const NrbfObject* target = graph_.Find(id)) {
                referenced_[graph_.PositionOf(*target)] = 1;
            }
        }
    }
    return referenced_[graph_.PositionOf(object)] != 0;
}

BoxedValue& GraphResolver::Built(const NrbfObject& object) {
    if (built_.empty()) {
        built_.resize(graph_.objects.size());
    }
    return built_[graph_.PositionOf(object)];
}

BoxedValue GraphResolver::Build(const NrbfObject& object, int depth) {
    if (const BoxedValue& done = Built(object); !done.IsNull()) {
        return done;
    }
    if (depth > NrbfParser::kMaxDepth) {
        throw NrbfError("records nested too deeply");
    }
    if (building_.empty()) {
        building_.resize(graph_.objects.size(), 0);
    }
    std::uint8_t& building = building_[graph_.PositionOf(object)];
    if (building != 0) {
        throw NrbfError("a record that contains itself");
    }
    building = 1;
    const NrbfClassLayout& layout = Layout(object);
    const RecordClass& recordClass = *layout.registered;
    std::vector<MemberValue> values;
    values.reserve(recordClass.members.size());
    for (const MemberSpec& spec : recordClass.members) {
        values.push_back(Member(layout, object, spec, depth));
    }
    RecordPtr record = recordClass.create();
    record->SetMembers(std::move(values));
    building = 0;
    return Built(object) = BoxedValue(std::move(record));
}

MemberValue GraphResolver::Member(const NrbfClassLayout& layout, const NrbfObject& object,
                                  const MemberSpec& spec, int depth) {
    auto at = std::find_if(layout.members.begin(), layout.members.end(),
                           [&spec](const NrbfMember& m) { return m.name == spec.name; });
    if (at == layout.members.end()) {
        throw NrbfError("member " + spec.name + " missing");
    }
    auto index = static_cast<std::size_t>(at - layout.members.begin());
    const NrbfSlot& slot = object.slots[index];
    switch (spec.kind) {
        case MemberKind::Primitive:
            if (at->type != BinaryType::Primitive || at->primitive != spec.primitive) {
                throw NrbfError("member " + spec.name + " has another type");
            }
            return ToValue(slot.value);
        case MemberKind::Int32Array: {
            if (slot.tag == NrbfSlot::Tag::Value && slot.value.type == PrimitiveType::None) {
                return Int32Array{};
            }
            const NrbfObject* array =
                slot.tag == NrbfSlot::Tag::Reference ? &Object(slot) : nullptr;
            if (array == nullptr || array->type != NrbfObject::Type::Int32Array) {
                throw NrbfError("member " + spec.name + " is not an int array");
            }
            return graph_.numbers[static_cast<std::size_t>(array->numbers)];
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
