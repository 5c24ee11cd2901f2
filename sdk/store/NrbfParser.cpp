#include "sdk/store/NrbfParser.h"

#include "sdk/store/ByteInput.h"
#include "sdk/store/NrbfError.h"
#include "sdk/store/NrbfPrimitives.h"

namespace Orvanta {

namespace {

constexpr std::string_view kTableClass = "System.Collections.Hashtable";

NrbfSlot ReferenceSlot(std::int32_t id) {
    NrbfSlot slot;
    slot.tag = NrbfSlot::Tag::Reference;
    slot.id = id;
    return slot;
}

}  // namespace

NrbfGraph NrbfParser::Parse(std::span<const std::uint8_t> bytes, const RecordRegistry& registry) {
    ByteInput in(bytes);
    NrbfParser parser(in, registry);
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
    in_.String();
    if (!libraries_.insert(id).second) {
        throw NrbfError("duplicate library id");
    }
}

void NrbfParser::Define(std::int32_t id, NrbfObject object) {
    if (id == 0) {
        throw NrbfError("object id 0");
    }
    if (!graph_.objects.emplace(id, std::move(object)).second) {
        throw NrbfError("duplicate object id " + std::to_string(id));
    }
}

std::int32_t NrbfParser::ReadObject(RecordType type, int depth) {
    if (depth > kMaxDepth) {
        throw NrbfError("records nested too deeply");
    }
    std::int32_t id = in_.I32();
    NrbfObject object;
    switch (type) {
        case RecordType::BinaryObjectString:
            object.type = NrbfObject::Type::String;
            object.text = std::make_shared<const std::string>(in_.String());
            break;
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
            object.numbers = std::make_shared<std::vector<std::int32_t>>();
            object.numbers->reserve(static_cast<std::size_t>(length));
            for (std::int32_t i = 0; i < length; ++i) {
                object.numbers->push_back(in_.I32());
            }
            break;
        }
        case RecordType::ClassWithId: {
            auto layout = layouts_.find(in_.I32());
            if (layout == layouts_.end()) {
                throw NrbfError("class layout of an unknown object");
            }
            object.type = NrbfObject::Type::Class;
            object.layout = layout->second;
            break;
        }
        default: {  // the two class records with members and types
            bool system = type == RecordType::SystemClassWithMembersAndTypes;
            object.type = NrbfObject::Type::Class;
            object.layout = ReadLayout(system);
            if (!system && !libraries_.contains(in_.I32())) {
                throw NrbfError("class of an unknown library");
            }
            layouts_.emplace(id, object.layout);
            break;
        }
    }
    if (object.type == NrbfObject::Type::Class) {
        ReadMembers(object, depth);
    }
    Define(id, std::move(object));
    return id;
}

std::shared_ptr<const NrbfClassLayout> NrbfParser::ReadLayout(bool system) {
    auto layout = std::make_shared<NrbfClassLayout>();
    layout->name = in_.String();
    layout->system = system;
    if (system ? layout->name != kTableClass
               : (layout->registered = registry_.Find(layout->name)) == nullptr) {
        throw NrbfError("class " + layout->name + " is not registered");
    }
    std::int32_t count = in_.Count(2);  // a name and a type byte each
    for (std::int32_t i = 0; i < count; ++i) {
        layout->memberNames.push_back(in_.String());
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint8_t type = in_.U8();
        if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            throw NrbfError("unknown member type");
        }
        layout->types.push_back(static_cast<BinaryType>(type));
    }
    for (BinaryType type : layout->types) {
        PrimitiveType primitive = PrimitiveType::None;
        if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray) {
            primitive = static_cast<PrimitiveType>(in_.U8());
            if (!IsValuePrimitive(primitive)) {
                throw NrbfError("invalid primitive type");
            }
        } else if (type == BinaryType::SystemClass) {
            in_.String();
        } else if (type == BinaryType::Class) {
            in_.String();
            in_.I32();  // library id
        }
        layout->primitives.push_back(primitive);
    }
    return layout;
}

void NrbfParser::ReadMembers(NrbfObject& object, int depth) {
    const NrbfClassLayout& layout = *object.layout;
    for (std::size_t i = 0; i < layout.types.size(); ++i) {
        if (layout.types[i] == BinaryType::Primitive) {
            NrbfSlot slot;
            slot.value = ReadPrimitive(in_, layout.primitives[i]);
            object.slots.push_back(std::move(slot));
        } else {
            object.slots.push_back(ReadSlot(depth, false));
        }
    }
}

void NrbfParser::ReadArray(NrbfObject& array, int depth) {
    std::int32_t filled = 0;
    while (filled < array.length) {
        NrbfSlot slot = ReadSlot(depth, true);
        if (slot.tag == NrbfSlot::Tag::Nulls) {
            if (slot.count < 1 || slot.count > array.length - filled) {
                throw NrbfError("null run beyond the array");
            }
            filled += slot.count;
        } else {
            ++filled;
        }
        array.slots.push_back(std::move(slot));
    }
}

// A member or element that is itself a record: a value, a null or run of nulls, a reference, or
// an object defined in place.
NrbfSlot NrbfParser::ReadSlot(int depth, bool inArray) {
    for (;;) {
        auto type = static_cast<RecordType>(in_.U8());
        switch (type) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case RecordType::ObjectNull:
                return NrbfSlot{};
            case RecordType::MemberReference:
                return ReferenceSlot(in_.I32());
            case RecordType::MemberPrimitiveTyped: {
                auto primitive = static_cast<PrimitiveType>(in_.U8());
                NrbfSlot slot;
                slot.value = ReadPrimitive(in_, primitive);
                return slot;
            }
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!inArray) {
                    throw NrbfError("null run outside an array");
                }
                NrbfSlot slot;
                slot.tag = NrbfSlot::Tag::Nulls;
                slot.count = type == RecordType::ObjectNullMultiple ? in_.I32() : in_.U8();
                return slot;
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
                return ReferenceSlot(ReadObject(type, depth + 1));
            default:
                throw NrbfError("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }
}

}  // namespace Orvanta
