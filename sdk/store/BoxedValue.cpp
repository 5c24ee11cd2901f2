#include "sdk/store/BoxedValue.h"

#include <array>
#include <string>

#include "engine/core/BitCast.h"
#include "sdk/store/Record.h"

namespace Orvanta {

std::string_view ToString(ValueKind kind) {
    static constexpr std::array<std::string_view, 18> kNames = {
        "null",   "bool",    "byte",     "sbyte",    "char",   "int16",
        "uint16", "int32",   "uint32",   "int64",    "uint64", "single",
        "double", "decimal", "datetime", "timespan", "string", "record"};
    return kNames[static_cast<std::size_t>(kind)];
}

void BoxedValue::ThrowMismatch(std::string_view wanted) const {
    throw TypeMismatchError("value is " + std::string(ToString(Kind())) + ", read as " +
                            std::string(wanted));
}

bool operator==(const BoxedValue& a, const BoxedValue& b) {
    if (a.Kind() != b.Kind()) {
        return false;
    }
    if (const auto* text = std::get_if<SharedString>(&a.storage_)) {
        return **text == *std::get<SharedString>(b.storage_);
    }
    if (const auto* record = std::get_if<RecordPtr>(&a.storage_)) {
        return (*record)->Equals(*std::get<RecordPtr>(b.storage_));
    }
    // Bitwise for floating point, so that a stored NaN equals itself.
    if (const auto* single = std::get_if<float>(&a.storage_)) {
        return engine::BitCast<std::uint32_t>(*single) ==
               engine::BitCast<std::uint32_t>(std::get<float>(b.storage_));
    }
    if (const auto* real = std::get_if<double>(&a.storage_)) {
        return engine::BitCast<std::uint64_t>(*real) ==
               engine::BitCast<std::uint64_t>(std::get<double>(b.storage_));
    }
    return a.storage_ == b.storage_;
}

bool Record::Equals(const Record& other) const {
    if (Class().name != other.Class().name) {
        return false;
    }
    auto mine = Members();
    auto theirs = other.Members();
    if (mine.size() != theirs.size()) {
        return false;
    }
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (mine[i].index() != theirs[i].index()) {
            return false;
        }
        if (const auto* value = std::get_if<BoxedValue>(&mine[i])) {
            if (!(*value == std::get<BoxedValue>(theirs[i]))) {
                return false;
            }
            continue;
        }
        const auto& x = std::get<Int32Array>(mine[i]);
        const auto& y = std::get<Int32Array>(theirs[i]);
        if ((x == nullptr) != (y == nullptr) || (x && *x != *y)) {
            return false;
        }
    }
    return true;
}

}  // namespace Orvanta
