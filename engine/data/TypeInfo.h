#pragma once
// TypeInfo: what the registry knows about one component type: how to make it, its fields (which
// data files may set) and its methods (which click lists and clip events may call by name).

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CloneMap;
class FieldContext;

// The one optional argument of a method called by name.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgKind { None, Bool, Int, Float, String };

struct FieldInfo {
    std::string name;
    std::type_index valueType = typeid(void);
    // The component cannot work without it: a file that leaves it out does not load.
    bool required = false;
    // Decodes a JSON value into the field of a component; false (problems sent to ctx) when bad.
    std::function<bool(Component&, const nlohmann::json&, FieldContext&)> read;
    // Decodes into a scratch value: checks a value without any component.
    std::function<bool(const nlohmann::json&, FieldContext&)> check;
    // Copies the field from one component of the type to another, re-pointing handles.
    std::function<void(Component& to, const Component& from, const CloneMap&)> copy;
    // Typed access (animation curves, tools): the value is a valueType.
    std::function<void(const Component&, void* out)> getRaw;
    std::function<void(Component&, const void* in)> setRaw;

    template <class F>
    bool Get(const Component& c, F& out) const {
        if (valueType != typeid(F)) {
            return false;
        }
        getRaw(c, &out);
        return true;
    }
    template <class F>
    bool Set(Component& c, const F& value) const {
        if (valueType != typeid(F)) {
            return false;
        }
        setRaw(c, &value);
        return true;
    }
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Called with an argument already converted to `arg` (monostate for None).
    std::function<void(Component&, const MethodArg&)> call;
};

class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index type,
             std::function<std::unique_ptr<Component>()> make, bool (*is)(const Component&))
        : name_(std::move(name)), type_(type), make_(std::move(make)), is_(is) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    std::unique_ptr<Component> Create() const { return make_(); }
    // True when c is of this type or derived from it.
    bool Is(const Component& c) const { return is_(c); }
    // Types named through TypeBuilder::Base, nearest first.
    const std::vector<std::type_index>& bases() const { return bases_; }
    bool DerivesFrom(std::type_index type) const;

    // Own and inherited; a field redefined by the derived type hides the base's.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldInfo>>& fields() const { return fields_; }
    const std::vector<std::unique_ptr<MethodInfo>>& methods() const { return methods_; }

    FieldInfo& AddField(FieldInfo field);
    void RequireLastField();
    MethodInfo& AddMethod(MethodInfo method);
    void AddBase(std::type_index base) { bases_.push_back(base); }

private:
    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> make_;
    bool (*is_)(const Component&);
    std::vector<std::type_index> bases_;
    // unique_ptr: templates keep FieldInfo pointers across later registrations.
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<std::unique_ptr<MethodInfo>> methods_;
};

}  // namespace engine
