#include "tools/keppa/TableJson.h"

#include <cmath>
#include <limits>

#include "sdk/store/NrbfPrimitives.h"
#include "sdk/store/Record.h"
#include "tools/keppa/DateTimeText.h"

namespace keppa {

namespace {

using namespace Orvanta;
using nlohmann::json;

json Typed(ValueKind kind, json v) {
    return json{{"$type", ToString(kind)}, {"v", std::move(v)}};
}

json Real(double v) {
    if (std::isnan(v)) {
        return "NaN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "Infinity" : "-Infinity";
    }
    return v;
}

std::string Utf8(char16_t c) {
    ByteOutput out;
    WritePrimitive(out, BoxedValue(c));
    return std::string(out.bytes().begin(), out.bytes().end());
}

json ValueToJson(const BoxedValue& value);

json RecordToJson(const Record& record) {
    const RecordClass& recordClass = record.Class();
    auto values = record.Members();
    json members = json::object();
    for (std::size_t i = 0; i < values.size() && i < recordClass.members.size(); ++i) {
        if (const auto* boxed = std::get_if<BoxedValue>(&values[i])) {
            members[recordClass.members[i].name] = ValueToJson(*boxed);
        } else if (const auto& numbers = std::get<Int32Array>(values[i])) {
            members[recordClass.members[i].name] = {{"$type", "int32[]"}, {"v", *numbers}};
        } else {
            members[recordClass.members[i].name] = nullptr;
        }
    }
    return {{"$type", "record"}, {"class", recordClass.name}, {"v", members}};
}

json ValueToJson(const BoxedValue& value) {
    return std::visit(
        [&value](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, SharedString>) {
                return Typed(ValueKind::String, *v);
            } else if constexpr (std::is_same_v<T, RecordPtr>) {
                return RecordToJson(*v);
            } else if constexpr (std::is_same_v<T, char16_t>) {
                return Typed(ValueKind::Char, Utf8(v));
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return Typed(value.Kind(), Real(static_cast<double>(v)));
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return Typed(ValueKind::Decimal, v.ToString());
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return Typed(ValueKind::DateTime, FormatDateTime(v));
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                return Typed(ValueKind::TimeSpan, v.ticks);
            } else if constexpr (std::is_same_v<T, std::int8_t> ||
                                 std::is_same_v<T, std::uint8_t>) {
                return Typed(value.Kind(), static_cast<int>(v));
            } else {
                return Typed(value.Kind(), v);
            }
        },
        value.storage());
}

[[noreturn]] void Fail(const std::string& why) {
    throw JsonTableError(why);
}

template <class T>
T Integer(const json& v, std::string_view type) {
    if (!v.is_number_integer()) {
        Fail(std::string(type) + " needs an integer");
    }
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            Fail(std::string(type) + " out of range");
        }
        return static_cast<T>(n);
    }
    auto n = v.get<std::int64_t>();
    if ((std::is_unsigned_v<T> && n < 0) ||
        (!std::is_unsigned_v<T> && n < static_cast<std::int64_t>(std::numeric_limits<T>::min())) ||
        (n > 0 && static_cast<std::uint64_t>(n) >
                      static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
        Fail(std::string(type) + " out of range");
    }
    return static_cast<T>(n);
}

double RealFrom(const json& v, std::string_view type) {
    if (v.is_number()) {
        return v.get<double>();
    }
    if (v == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (v == "Infinity" || v == "-Infinity") {
        return v == "Infinity" ? HUGE_VAL : -HUGE_VAL;
    }
    Fail(std::string(type) + " needs a number");
}

const std::string& Text(const json& v, std::string_view type) {
    if (!v.is_string()) {
        Fail(std::string(type) + " needs a string");
    }
    return v.get_ref<const std::string&>();
}

char16_t CharFrom(const json& v) {
    const std::string& text = Text(v, "char");
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    try {
        ByteInput in(bytes);
        BoxedValue c = ReadPrimitive(in, PrimitiveType::Char);
        if (in.Remaining() == 0) {
            return c.As<char16_t>();
        }
    } catch (const std::exception&) {
    }
    Fail("char needs exactly one character of the basic plane");
}

BoxedValue ValueFromJson(const json& v, const RecordRegistry& registry, int depth);

RecordPtr RecordFromJson(const json& v, const RecordRegistry& registry, int depth) {
    if (!v.contains("class") || !v["class"].is_string() || !v["v"].is_object()) {
        Fail("record needs \"class\" and an object \"v\"");
    }
    const RecordClass* recordClass = registry.Find(v["class"].get<std::string>());
    if (recordClass == nullptr) {
        Fail("record class " + v["class"].get<std::string>() + " is not registered");
    }
    std::vector<MemberValue> values;
    for (const MemberSpec& spec : recordClass->members) {
        if (!v["v"].contains(spec.name)) {
            Fail("record member " + spec.name + " missing");
        }
        const json& member = v["v"][spec.name];
        if (spec.kind == MemberKind::Int32Array) {
            if (member.is_null()) {
                values.emplace_back(Int32Array{});
                continue;
            }
            if (!member.is_object() || member.value("$type", "") != "int32[]" ||
                !member["v"].is_array()) {
                Fail("member " + spec.name + " needs an int32[]");
            }
            auto numbers = std::make_shared<std::vector<std::int32_t>>();
            for (const json& n : member["v"]) {
                numbers->push_back(Integer<std::int32_t>(n, "int32"));
            }
            values.emplace_back(std::move(numbers));
            continue;
        }
        BoxedValue value = ValueFromJson(member, registry, depth + 1);
        bool fits =
            spec.kind == MemberKind::Object ||
            (spec.kind == MemberKind::String &&
             (value.IsNull() || value.Kind() == ValueKind::String)) ||
            (spec.kind == MemberKind::Primitive && PrimitiveTypeOf(value.Kind()) == spec.primitive);
        if (!fits) {
            Fail("member " + spec.name + " of the wrong type");
        }
        values.emplace_back(std::move(value));
    }
    RecordPtr record = recordClass->create();
    record->SetMembers(std::move(values));
    return record;
}

BoxedValue TypedFromJson(const json& t, const json& v) {
    if (!t.is_string()) {
        Fail("$type needs a string");
    }
    const std::string& type = t.get_ref<const std::string&>();
    if (type == "bool") {
        if (!v.is_boolean()) {
            Fail("bool needs true or false");
        }
        return v.get<bool>();
    }
    if (type == "byte")
        return Integer<std::uint8_t>(v, type);
    if (type == "sbyte")
        return Integer<std::int8_t>(v, type);
    if (type == "int16")
        return Integer<std::int16_t>(v, type);
    if (type == "uint16")
        return Integer<std::uint16_t>(v, type);
    if (type == "int32")
        return Integer<std::int32_t>(v, type);
    if (type == "uint32")
        return Integer<std::uint32_t>(v, type);
    if (type == "int64")
        return Integer<std::int64_t>(v, type);
    if (type == "uint64")
        return Integer<std::uint64_t>(v, type);
    if (type == "timespan")
        return TimeSpan{Integer<std::int64_t>(v, type)};
    if (type == "single")
        return static_cast<float>(RealFrom(v, type));
    if (type == "double")
        return RealFrom(v, type);
    if (type == "char")
        return CharFrom(v);
    if (type == "string")
        return Text(v, type);
    if (type == "decimal") {
        if (auto d = Decimal::Parse(Text(v, type))) {
            return *d;
        }
        Fail("malformed decimal");
    }
    if (type == "datetime") {
        auto date = ParseDateTime(Text(v, type));
        if (!date || !date->IsValid()) {
            Fail("malformed datetime");
        }
        return *date;
    }
    Fail("unknown $type " + type);
}

BoxedValue ValueFromJson(const json& v, const RecordRegistry& registry, int depth) {
    if (depth > 32) {
        Fail("nested too deeply");
    }
    switch (v.type()) {
        case json::value_t::null:
            return nullptr;
        case json::value_t::boolean:
            return v.get<bool>();
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return Integer<std::int32_t>(v, "int32");
        case json::value_t::number_float:
            return v.get<double>();
        case json::value_t::string:
            return v.get<std::string>();
        case json::value_t::object:
            if (v.contains("$type") && v["$type"] == "record") {
                return RecordFromJson(v, registry, depth);
            }
            if (v.size() == 2 && v.contains("$type") && v.contains("v")) {
                return TypedFromJson(v["$type"], v["v"]);
            }
            Fail("an object value needs exactly \"$type\" and \"v\"");
        default:
            Fail("arrays are not values");
    }
}

}  // namespace

json TableToJson(const Hashtable& table) {
    json object = json::object();  // keys sorted
    for (const auto& entry : table) {
        object[entry.key] = ValueToJson(entry.value);
    }
    return object;
}

Hashtable TableFromJson(const json& object, const RecordRegistry& registry) {
    if (!object.is_object()) {
        Fail("a table is a JSON object");
    }
    Hashtable table;
    for (const auto& [key, value] : object.items()) {
        table.Set(key, ValueFromJson(value, registry, 0));
    }
    return table;
}

}  // namespace keppa
