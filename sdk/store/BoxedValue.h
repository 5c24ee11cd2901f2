#pragma once
// A stored value that keeps its exact type, like a boxed value of the runtime the stored files
// come from: an int32 is never read back as an int64, a float never as a double.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "sdk/store/DateTime.h"
#include "sdk/store/Decimal.h"
#include "sdk/store/TypeMismatchError.h"

namespace Orvanta {

class Record;

// In the order of BoxedValue::Storage.
enum class ValueKind : std::uint8_t {
    Null,
    Boolean,
    Byte,
    SByte,
    Char,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    DateTime,
    TimeSpan,
    String,
    Record,
};

// "bool", "int32", "string", "null", "record", ...
std::string_view ToString(ValueKind kind);

// Strings are immutable and shared: the same object stored twice is written once.
using SharedString = std::shared_ptr<const std::string>;
using RecordPtr = std::shared_ptr<Record>;

template <class T, class... U>
inline constexpr bool kIsOneOf = (std::is_same_v<T, U> || ...);

template <class T>
concept BoxedScalar = kIsOneOf<T, bool, std::uint8_t, std::int8_t, char16_t, std::int16_t,
                               std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                               std::uint64_t, float, double, Decimal, DateTime, TimeSpan>;

template <class T>
struct IsRecordPointer : std::false_type {};
template <class R>
struct IsRecordPointer<std::shared_ptr<R>> : std::is_base_of<Record, R> {};

class BoxedValue {
public:
    using Storage =
        std::variant<std::monostate, bool, std::uint8_t, std::int8_t, char16_t, std::int16_t,
                     std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                     double, Decimal, DateTime, TimeSpan, SharedString, RecordPtr>;

    BoxedValue() = default;
    BoxedValue(std::nullptr_t) {}
    template <BoxedScalar T>
    BoxedValue(T value) : storage_(value) {}
    BoxedValue(std::string text) : storage_(std::make_shared<const std::string>(std::move(text))) {}
    BoxedValue(const char* text) : BoxedValue(std::string(text)) {}
    BoxedValue(SharedString text) {
        if (text) {
            storage_ = std::move(text);
        }
    }
    template <class R>
    requires std::is_base_of_v<Record, R> BoxedValue(std::shared_ptr<R> record) {
        if (record) {
            storage_ = RecordPtr(std::move(record));
        }
    }

    ValueKind Kind() const { return static_cast<ValueKind>(storage_.index()); }
    bool IsNull() const { return storage_.index() == 0; }
    const Storage& storage() const { return storage_; }

    // The value as exactly T. Value types must match exactly; std::string needs a non-null
    // string; SharedString and std::shared_ptr<SomeRecord> also accept null (as nullptr).
    // Anything else throws TypeMismatchError.
    template <class T>
    T As() const;

    // Deep: strings by text, records by class and members.
    friend bool operator==(const BoxedValue& a, const BoxedValue& b);

private:
    [[noreturn]] void ThrowMismatch(std::string_view wanted) const;

    Storage storage_;
};

template <class T>
T BoxedValue::As() const {
    if constexpr (BoxedScalar<T>) {
        if (const T* value = std::get_if<T>(&storage_)) {
            return *value;
        }
        ThrowMismatch(ToString(static_cast<ValueKind>(Storage(T{}).index())));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const SharedString* text = std::get_if<SharedString>(&storage_)) {
            return **text;
        }
        ThrowMismatch("string");
    } else if constexpr (std::is_same_v<T, SharedString>) {
        if (IsNull()) {
            return nullptr;
        }
        if (const SharedString* text = std::get_if<SharedString>(&storage_)) {
            return *text;
        }
        ThrowMismatch("string");
    } else if constexpr (IsRecordPointer<T>::value) {
        if (IsNull()) {
            return nullptr;
        }
        if (const RecordPtr* record = std::get_if<RecordPtr>(&storage_)) {
            if (auto typed = std::dynamic_pointer_cast<typename T::element_type>(*record)) {
                return typed;
            }
        }
        ThrowMismatch("record");
    } else if constexpr (std::is_same_v<T, BoxedValue>) {
        return *this;
    } else {
        static_assert(sizeof(T) == 0, "not a storable type");
    }
}

}  // namespace Orvanta
