#include "sdk/store/NrbfWriter.h"

#include <map>
#include <string>

#include "sdk/store/ByteOutput.h"
#include "sdk/store/NrbfError.h"
#include "sdk/store/NrbfIdGenerator.h"
#include "sdk/store/NrbfPrimitives.h"

namespace Orvanta {

namespace {

// The empty string is one shared object, as in the peer runtime.
constexpr char kEmptyString = 0;

class TableWriter {
public:
    // Ids for the keys, the values and a few more before the id table grows.
    TableWriter(const RecordRegistry& registry, const Hashtable& table)
        : registry_(registry), ids_(2 * table.Count() + 8) {}

    std::vector<std::uint8_t> Write(const Hashtable& table);

private:
    struct Pending {
        std::int32_t id;
        const Record* record;  // or
        Int32Array numbers;    // an int array member
    };

    void WriteHeader();
    void WriteTableRecord(const Hashtable& table, std::int32_t keysId, std::int32_t valuesId);
    void WriteKeys(const Hashtable& table, std::int32_t id);
    void WriteValues(const Hashtable& table, std::int32_t id);
    void WriteNulls(std::int32_t count);
    void WriteString(const std::string& text, const void* identity);
    void WriteObjectValue(const BoxedValue& value);
    void WriteRecord(const Record& record, std::int32_t id);
    void WriteClassHeader(const RecordClass& recordClass, std::int32_t id);
    void WriteMember(const MemberSpec& spec, const MemberValue& value);
    void WriteNumbers(const std::vector<std::int32_t>& numbers, std::int32_t id);

    const RecordRegistry& registry_;
    ByteOutput out_;
    NrbfIdGenerator ids_;
    std::vector<Pending> pending_;  // a queue: written from the front, up to the end
    std::size_t written_ = 0;
    std::map<std::string, std::int32_t> classIds_;    // class name -> id of its first object
    std::map<std::string, std::int32_t> libraryIds_;  // library name -> library id
    // Member values stay alive until the end, so that no address is reused under an id.
    std::vector<std::vector<MemberValue>> keepAlive_;
};

std::vector<std::uint8_t> TableWriter::Write(const Hashtable& table) {
    static constexpr char kKeys = 0, kValues = 0;
    WriteHeader();
    ids_.Get(&table);
    std::int32_t keysId = ids_.Get(&kKeys).first;
    std::int32_t valuesId = ids_.Get(&kValues).first;
    WriteTableRecord(table, keysId, valuesId);
    WriteKeys(table, keysId);
    WriteValues(table, valuesId);
    while (written_ < pending_.size()) {
        Pending next = pending_[written_++];
        if (next.record != nullptr) {
            WriteRecord(*next.record, next.id);
        } else {
            WriteNumbers(*next.numbers, next.id);
        }
    }
    out_.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    auto bytes = std::move(out_.bytes());
    bytes.resize(NrbfWriter::BufferSizeFor(bytes.size()), 0);
    return bytes;
}

void TableWriter::WriteHeader() {
    out_.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    out_.I32(1);   // root id
    out_.I32(-1);  // header id
    out_.I32(1);   // major version
    out_.I32(0);   // minor version
}

void TableWriter::WriteTableRecord(const Hashtable& table, std::int32_t keysId,
                                   std::int32_t valuesId) {
    out_.U8(static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes));
    out_.I32(1);
    out_.String("System.Collections.Hashtable");
    out_.I32(7);
    for (const char* name :
         {"LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values"}) {
        out_.String(name);
    }
    for (BinaryType type : {BinaryType::Primitive, BinaryType::Primitive, BinaryType::SystemClass,
                            BinaryType::SystemClass, BinaryType::Primitive, BinaryType::ObjectArray,
                            BinaryType::ObjectArray}) {
        out_.U8(static_cast<std::uint8_t>(type));
    }
    out_.U8(static_cast<std::uint8_t>(PrimitiveType::Single));
    out_.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    out_.String("System.Collections.IComparer");
    out_.String("System.Collections.IHashCodeProvider");
    out_.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    out_.F32(0.72f);
    out_.I32(table.Version());
    out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    out_.I32(table.HashSize());
    out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    out_.I32(keysId);
    out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    out_.I32(valuesId);
}

void TableWriter::WriteKeys(const Hashtable& table, std::int32_t id) {
    out_.U8(static_cast<std::uint8_t>(RecordType::ArraySingleObject));
    out_.I32(id);
    out_.I32(static_cast<std::int32_t>(table.Count()));
    for (const auto& entry : table) {
        WriteString(entry.key, &entry.key);
    }
}

void TableWriter::WriteValues(const Hashtable& table, std::int32_t id) {
    out_.U8(static_cast<std::uint8_t>(RecordType::ArraySingleObject));
    out_.I32(id);
    out_.I32(static_cast<std::int32_t>(table.Count()));
    std::int32_t nulls = 0;
    for (const auto& entry : table) {
        if (entry.value.IsNull()) {
            ++nulls;
            continue;
        }
        WriteNulls(nulls);
        nulls = 0;
        WriteObjectValue(entry.value);
    }
    WriteNulls(nulls);
}

void TableWriter::WriteNulls(std::int32_t count) {
    if (count == 1) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (count > 1 && count < 256) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        out_.U8(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        out_.I32(count);
    }
}

void TableWriter::WriteString(const std::string& text, const void* identity) {
    auto [id, isNew] = ids_.Get(text.empty() ? &kEmptyString : identity);
    if (!isNew) {
        out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out_.I32(id);
        return;
    }
    out_.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    out_.I32(id);
    out_.String(text);
}

// A value where any type may stand: boxed primitives carry their code.
void TableWriter::WriteObjectValue(const BoxedValue& value) {
    const auto& storage = value.storage();
    if (value.IsNull()) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (const auto* text = std::get_if<SharedString>(&storage)) {
        WriteString(**text, text->get());
    } else if (const auto* record = std::get_if<RecordPtr>(&storage)) {
        auto [id, isNew] = ids_.Get(record->get());
        if (isNew) {
            pending_.push_back({id, record->get(), nullptr});
        }
        out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out_.I32(id);
    } else {
        out_.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
        out_.U8(static_cast<std::uint8_t>(PrimitiveTypeOf(value.Kind())));
        WritePrimitive(out_, value);
    }
}

void TableWriter::WriteRecord(const Record& record, std::int32_t id) {
    const RecordClass& recordClass = record.Class();
    if (registry_.Find(recordClass.name) == nullptr) {
        throw NrbfError("record class " + recordClass.name + " is not registered");
    }
    WriteClassHeader(recordClass, id);
    const auto& values = keepAlive_.emplace_back(record.Members());
    if (values.size() != recordClass.members.size()) {
        throw NrbfError("record " + recordClass.name + " gave the wrong number of members");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        WriteMember(recordClass.members[i], values[i]);
    }
}

// The first object of a class carries the class's layout (after its library, the first time);
// later objects refer to the first one's layout by id.
void TableWriter::WriteClassHeader(const RecordClass& recordClass, std::int32_t id) {
    if (auto known = classIds_.find(recordClass.name); known != classIds_.end()) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        out_.I32(id);
        out_.I32(known->second);
        return;
    }
    classIds_.emplace(recordClass.name, id);
    auto library = libraryIds_.find(recordClass.library);
    if (library == libraryIds_.end()) {
        library = libraryIds_.emplace(recordClass.library, 0).first;
        library->second = ids_.Get(&library->first).first;
        out_.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        out_.I32(library->second);
        out_.String(recordClass.library);
    }
    out_.U8(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
    out_.I32(id);
    out_.String(recordClass.name);
    out_.I32(static_cast<std::int32_t>(recordClass.members.size()));
    for (const auto& member : recordClass.members) {
        out_.String(member.name);
    }
    for (const auto& member : recordClass.members) {
        BinaryType type = member.kind == MemberKind::Primitive    ? BinaryType::Primitive
                          : member.kind == MemberKind::String     ? BinaryType::String
                          : member.kind == MemberKind::Int32Array ? BinaryType::PrimitiveArray
                                                                  : BinaryType::Object;
        out_.U8(static_cast<std::uint8_t>(type));
    }
    for (const auto& member : recordClass.members) {
        if (member.kind == MemberKind::Primitive) {
            out_.U8(static_cast<std::uint8_t>(member.primitive));
        } else if (member.kind == MemberKind::Int32Array) {
            out_.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
        }
    }
    out_.I32(library->second);
}

void TableWriter::WriteMember(const MemberSpec& spec, const MemberValue& value) {
    if (spec.kind == MemberKind::Int32Array) {
        const auto* numbers = std::get_if<Int32Array>(&value);
        if (numbers == nullptr) {
            throw NrbfError("member " + spec.name + " is not an int array");
        }
        if (*numbers == nullptr) {
            out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
            return;
        }
        auto [id, isNew] = ids_.Get(numbers->get());
        if (isNew) {
            pending_.push_back({id, nullptr, *numbers});
        }
        out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out_.I32(id);
        return;
    }
    const auto* boxed = std::get_if<BoxedValue>(&value);
    if (boxed == nullptr) {
        throw NrbfError("member " + spec.name + " is not a value");
    }
    if (spec.kind == MemberKind::Primitive) {
        if (PrimitiveTypeOf(boxed->Kind()) != spec.primitive) {
            throw NrbfError("member " + spec.name + " holds a " +
                            std::string(ToString(boxed->Kind())));
        }
        WritePrimitive(out_, *boxed);
    } else if (spec.kind == MemberKind::String && !boxed->IsNull() &&
               boxed->Kind() != ValueKind::String) {
        throw NrbfError("member " + spec.name + " is not a string");
    } else {
        WriteObjectValue(*boxed);
    }
}

void TableWriter::WriteNumbers(const std::vector<std::int32_t>& numbers, std::int32_t id) {
    out_.U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
    out_.I32(id);
    out_.I32(static_cast<std::int32_t>(numbers.size()));
    out_.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    for (std::int32_t n : numbers) {
        out_.I32(n);
    }
}

}  // namespace

std::vector<std::uint8_t> NrbfWriter::WriteTable(const Hashtable& table,
                                                 const RecordRegistry& registry) {
    return TableWriter(registry, table).Write(table);
}

std::size_t NrbfWriter::BufferSizeFor(std::size_t streamLength) {
    std::size_t size = 256;
    while (size < streamLength) {
        size *= 2;
    }
    return size;
}

}  // namespace Orvanta
