#include "sdk/store/NrbfParser.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/system/Log.h"
#include "sdk/store/ByteInput.h"
#include "sdk/store/NrbfError.h"
#include "sdk/store/NrbfPrimitives.h"

namespace Orvanta {

namespace {

constexpr std::string_view kTableClass = "System.Collections.Hashtable";

// Every object record takes at least five bytes (type and id), so a stream numbered 1, 2, 3, …
// stays below this; higher ids still work, through the id tables' maps.
std::size_t FlatIdLimit(std::size_t size) {
    return size / 4 + 16;
}

// A guess that spares the first few regrowths of the object vector and id table (a stored
// string with its record takes some 16 bytes); they grow as needed beyond it.
std::size_t ExpectedObjects(std::size_t size) {
    return std::min<std::size_t>(size / 16, 256);
}

}  // namespace

NrbfParser::NrbfParser(ByteInput& in, const RecordRegistry& registry, std::size_t size)
    : in_(in),
      registry_(registry),
      graph_(FlatIdLimit(size), ExpectedObjects(size)),
      layoutIds_(FlatIdLimit(size), 16),
      libraries_(FlatIdLimit(size), 16),
      slotsToReserve_(size) {
    graph_.objects.reserve(ExpectedObjects(size));
}

NrbfGraph NrbfParser::Parse(std::span<const std::uint8_t> bytes, const RecordRegistry& registry) {
    ByteInput in(bytes);
    NrbfParser parser(in, registry, bytes.size());
    parser.ReadHeader();
    for (;;) {
        auto type = static_cast<RecordType>(in.U8());
        switch (type) {
            case RecordType::MessageEnd:
                return std::move(parser.graph_);
            case RecordType::BinaryLibrary:
                parser.ReadLibrary();
                break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
                parser.ReadObject(type, 0);
                break;
            default:
                throw NrbfError("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }
}

void NrbfParser::ReadHeader() {
    if (in_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        throw NrbfError("no stream header");
    }
    graph_.rootId = in_.I32();
    in_.I32();  // header id
    std::int32_t major = in_.I32();
    std::int32_t minor = in_.I32();
    if (major != 1 || minor != 0) {
        throw NrbfError("unsupported stream version");
    }
}

void NrbfParser::ReadLibrary() {
    std::int32_t id = in_.I32();
    in_.StringView();
    if (!libraries_.Insert(id, 0)) {
        throw NrbfError("duplicate library id");
    }
}

NrbfObject& NrbfParser::Define(std::int32_t id) {
    if (id == 0) {
        throw NrbfError("object id 0");
    }
    if (!graph_.ids.Insert(id, static_cast<std::int32_t>(graph_.objects.size()))) {
        throw NrbfError("duplicate object id " + std::to_string(id));
    }
    return graph_.objects.emplace_back();
}

std::int32_t NrbfParser::ReadObject(RecordType type, int depth) {
    if (depth > kMaxDepth) {
        throw NrbfError("records nested too deeply");
    }
    std::int32_t id = in_.I32();
    if (type == RecordType::BinaryObjectString) {  // most objects: straight into the graph
        std::string_view text = in_.StringView();
        Define(id).text = text;
        return id;
    }
    // Built aside: the objects defined in place within it go into the graph first.
    NrbfObject object;
    switch (type) {
        case RecordType::ArraySingleObject:
            object.type = NrbfObject::Type::ObjectArray;
            object.length = in_.Count(0);
            ReadArray(object, depth);
            break;
        case RecordType::ArraySinglePrimitive: {
            object.type = NrbfObject::Type::Int32Array;
            std::int32_t length = in_.Count(4);
            if (static_cast<PrimitiveType>(in_.U8()) != PrimitiveType::Int32) {
                throw NrbfError("unsupported primitive array type");
            }
            auto numbers = std::make_shared<std::vector<std::int32_t>>();
            numbers->reserve(static_cast<std::size_t>(length));
            for (std::int32_t i = 0; i < length; ++i) {
                numbers->push_back(in_.I32());
            }
            object.numbers = static_cast<std::int32_t>(graph_.numbers.size());
            graph_.numbers.push_back(std::move(numbers));
            break;
        }
        case RecordType::ClassWithId: {
            object.layout = layoutIds_.Find(in_.I32());
            if (object.layout == NrbfIdTable::kAbsent) {
                throw NrbfError("class layout of an unknown object");
            }
            object.type = NrbfObject::Type::Class;
            break;
        }
        default: {  // the two class records with members and types
            bool system = type == RecordType::SystemClassWithMembersAndTypes;
            object.type = NrbfObject::Type::Class;
            object.layout = ReadLayout(system);
            if (!system && libraries_.Find(in_.I32()) == NrbfIdTable::kAbsent) {
                throw NrbfError("class of an unknown library");
            }
            layoutIds_.Insert(id, object.layout);
            break;
        }
    }
    if (object.type == NrbfObject::Type::Class) {
        ReadMembers(object, depth);
    }
    Define(id) = std::move(object);
    return id;
}

std::int32_t NrbfParser::ReadLayout(bool system) {
    NrbfClassLayout layout;
    layout.name = in_.StringView();
    layout.system = system;
    if (system ? layout.name != kTableClass
               : (layout.registered = registry_.Find(layout.name)) == nullptr) {
        throw NrbfError("class " + engine::Log::Printable(layout.name) + " is not registered");
    }
    std::int32_t count = in_.Count(2);  // a name and a type byte each
    layout.members.resize(static_cast<std::size_t>(count));
    for (NrbfMember& member : layout.members) {
        member.name = in_.StringView();
    }
    for (NrbfMember& member : layout.members) {
        std::uint8_t type = in_.U8();
        if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            throw NrbfError("unknown member type");
        }
        member.type = static_cast<BinaryType>(type);
    }
    for (NrbfMember& member : layout.members) {
        if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) {
            member.primitive = static_cast<PrimitiveType>(in_.U8());
            if (!IsValuePrimitive(member.primitive)) {
                throw NrbfError("invalid primitive type");
            }
        } else if (member.type == BinaryType::SystemClass) {
            in_.StringView();
        } else if (member.type == BinaryType::Class) {
            in_.StringView();
            in_.I32();  // library id
        }
    }
    graph_.layouts.push_back(std::move(layout));
    return static_cast<std::int32_t>(graph_.layouts.size() - 1);
}

void NrbfParser::ReadMembers(NrbfObject& object, int depth) {
    const auto layout = static_cast<std::size_t>(object.layout);
    const std::size_t count = graph_.layouts[layout].members.size();
    object.slots.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up each time: an inline member record may add a layout and move this one.
        const NrbfMember& member = graph_.layouts[layout].members[i];
        NrbfSlot& slot = object.slots.emplace_back();
        if (member.type == BinaryType::Primitive) {
            ReadRawPrimitive(in_, member.primitive, slot.value);
        } else {
            ReadSlot(slot, depth, false);
        }
    }
}

void NrbfParser::ReadArray(NrbfObject& array, int depth) {
    std::size_t reserve = std::min(static_cast<std::size_t>(array.length), slotsToReserve_);
    slotsToReserve_ -= reserve;
    array.slots.reserve(reserve);
    std::int32_t filled = 0;
    while (filled < array.length) {
        NrbfSlot& slot = array.slots.emplace_back();
        ReadSlot(slot, depth, true);
        if (slot.tag == NrbfSlot::Tag::Nulls) {
            if (slot.count < 1 || slot.count > array.length - filled) {
                throw NrbfError("null run beyond the array");
            }
            filled += slot.count;
        } else {
            ++filled;
        }
    }
}

// A member or element that is itself a record, into a fresh slot: a value, a null or run of
// nulls, a reference, or an object defined in place (which never touches the slot's vector).
void NrbfParser::ReadSlot(NrbfSlot& slot, int depth, bool inArray) {
    for (;;) {
        auto type = static_cast<RecordType>(in_.U8());
        switch (type) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case RecordType::ObjectNull:
                return;
            case RecordType::MemberReference:
                slot.tag = NrbfSlot::Tag::Reference;
                slot.id = in_.I32();
                graph_.referenced.push_back(slot.id);
                return;
            case RecordType::MemberPrimitiveTyped: {
                auto primitive = static_cast<PrimitiveType>(in_.U8());
                ReadRawPrimitive(in_, primitive, slot.value);
                return;
            }
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                if (!inArray) {
                    throw NrbfError("null run outside an array");
                }
                slot.tag = NrbfSlot::Tag::Nulls;
                slot.count = type == RecordType::ObjectNullMultiple ? in_.I32() : in_.U8();
                return;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
                slot.tag = NrbfSlot::Tag::Reference;
                slot.id = ReadObject(type, depth + 1);
                // An object record defines itself last, after the objects within it.
                slot.position = static_cast<std::int32_t>(graph_.objects.size() - 1);
                return;
            default:
                throw NrbfError("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }
}

}  // namespace Orvanta
