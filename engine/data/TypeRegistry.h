#pragma once
// TypeRegistry: the process-wide table of component types by name, and of enums by name.
//
//   auto& registry = engine::TypeRegistry::Instance();
//   registry.Register<Rigidbody>("Rigidbody");          // calls Rigidbody::Reflect; twice is
//   harmless registry.Enum<ForceMode>({{"Force", ForceMode::Force}, {"Impulse",
//   ForceMode::Impulse}}); std::unique_ptr<engine::Component> c = registry.Create("Rigidbody");
//   registry.Invoke(*c, "WakeUp");                      // false: no such method or bad argument
//   registry.Invoke(*c, "SetMass", 2.5f);

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeInfo.h"

namespace engine {

struct EnumInfo {
    std::vector<std::pair<std::string, std::int64_t>> values;
    const std::string* NameOf(std::int64_t value) const;
    const std::int64_t* ValueOf(std::string_view name) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // T: default-constructible, derived from Component, optionally with a static Reflect.
    template <class T>
    const TypeInfo& Register(std::string name);
    // For a type without its own Reflect (one from a library that cannot see engine/data):
    // describe(TypeBuilder<T>&) describes it.
    template <class T, class F>
    const TypeInfo& Register(std::string name, F&& describe);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of c's dynamic type (or its nearest registered base), else nullptr.
    const TypeInfo* TypeOf(const Component& c) const;
    // "" when c's type is not registered.
    std::string_view NameOf(const Component& c) const;
    std::unique_ptr<Component> Create(std::string_view name) const;

    // Calls a method by name; an argument converts between int and float, bool takes 0/1.
    // A missing argument passes the parameter's default value. On failure, *error says why.
    bool Invoke(Component& c, std::string_view method, const MethodArg& arg = {},
                std::string* error = nullptr) const;
    // The same with the method already found on c's type (`type` is TypeOf(c)).
    bool Invoke(Component& c, const TypeInfo& type, const MethodInfo& method,
                const MethodArg& arg = {}, std::string* error = nullptr) const;

    template <class E>
    void Enum(std::initializer_list<std::pair<std::string_view, E>> values);
    const EnumInfo* FindEnum(std::type_index type) const;

    std::vector<const TypeInfo*> types() const;

private:
    TypeInfo* Add(std::string name, std::type_index type,
                  std::function<std::unique_ptr<Component>()> make, bool (*is)(const Component&));
    void AddEnum(std::type_index type, EnumInfo info);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

template <class T>
const TypeInfo& TypeRegistry::Register(std::string name) {
    return Register<T>(std::move(name), [](TypeBuilder<T>& builder) {
        if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) {
            T::Reflect(builder);
        }
    });
}

template <class T, class F>
const TypeInfo& TypeRegistry::Register(std::string name, F&& describe) {
    static_assert(std::is_base_of_v<Component, T>, "a registered type is a Component");
    static_assert(std::is_default_constructible_v<T>, "a registered type is default-constructible");
    if (const TypeInfo* known = Find<T>()) {
        return *known;
    }
    TypeInfo* info = Add(
        std::move(name), typeid(T),
        [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
        [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    if (!info) {
        static TypeInfo refused("", typeid(void), nullptr, nullptr);
        return refused;
    }
    TypeBuilder<T> builder(*info);
    describe(builder);
    return *info;
}

template <class E>
void TypeRegistry::Enum(std::initializer_list<std::pair<std::string_view, E>> values) {
    static_assert(std::is_enum_v<E>);
    EnumInfo info;
    for (const auto& [name, value] : values) {
        info.values.emplace_back(std::string(name), static_cast<std::int64_t>(value));
    }
    AddEnum(typeid(E), std::move(info));
}

}  // namespace engine
