#include "engine/data/TypeRegistry.h"

#include <cmath>

#include "engine/system/Log.h"

namespace engine {
namespace {

// The argument converted to what the method takes; false when it cannot be.
bool ConvertArg(const MethodArg& given, ArgKind want, MethodArg& out) {
    const bool none = std::holds_alternative<std::monostate>(given);
    switch (want) {
        case ArgKind::None:
            out = std::monostate{};
            return true;
        case ArgKind::Bool:
            if (none) {
                out = false;
            } else if (auto* b = std::get_if<bool>(&given)) {
                out = *b;
            } else if (auto* i = std::get_if<int>(&given); i && (*i == 0 || *i == 1)) {
                out = *i == 1;
            } else {
                return false;
            }
            return true;
        case ArgKind::Int:
            if (none) {
                out = 0;
            } else if (auto* i = std::get_if<int>(&given)) {
                out = *i;
            } else if (auto* f = std::get_if<float>(&given); f && *f == std::floor(*f)) {
                out = static_cast<int>(*f);
            } else {
                return false;
            }
            return true;
        case ArgKind::Float:
            if (none) {
                out = 0.0f;
            } else if (auto* f = std::get_if<float>(&given)) {
                out = *f;
            } else if (auto* i = std::get_if<int>(&given)) {
                out = static_cast<float>(*i);
            } else {
                return false;
            }
            return true;
        case ArgKind::String:
            if (none) {
                out = std::string();
            } else if (auto* s = std::get_if<std::string>(&given)) {
                out = *s;
            } else {
                return false;
            }
            return true;
    }
    return false;
}

}  // namespace

const std::string* EnumInfo::NameOf(std::int64_t value) const {
    for (const auto& [name, v] : values) {
        if (v == value) {
            return &name;
        }
    }
    return nullptr;
}

const std::int64_t* EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [n, v] : values) {
        if (n == name) {
            return &v;
        }
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo* TypeRegistry::Add(std::string name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> make,
                            bool (*is)(const Component&)) {
    if (auto it = byName_.find(name); it != byName_.end()) {
        Log::Error("TypeRegistry: the name '" + name + "' is taken by another type");
        return nullptr;
    }
    types_.push_back(std::make_unique<TypeInfo>(name, type, std::move(make), is));
    TypeInfo* info = types_.back().get();
    byName_.emplace(std::move(name), info);
    byType_.emplace(type, info);
    return info;
}

void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) {
    enums_[type] = std::move(info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Component& c) const {
    if (const TypeInfo* exact = Find(std::type_index(typeid(c)))) {
        return exact;
    }
    // An unregistered subclass: the most derived registered type it is (by declared bases).
    const TypeInfo* best = nullptr;
    for (const auto& t : types_) {
        if (t->Is(c) && (!best || t->DerivesFrom(best->type()))) {
            best = t.get();
        }
    }
    return best;
}

std::string_view TypeRegistry::NameOf(const Component& c) const {
    const TypeInfo* t = Find(std::type_index(typeid(c)));
    return t ? std::string_view(t->name()) : std::string_view();
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* t = Find(name);
    return t ? t->Create() : nullptr;
}

bool TypeRegistry::Invoke(Component& c, std::string_view method, const MethodArg& arg,
                          std::string* error) const {
    const TypeInfo* t = TypeOf(c);
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (!m) {
        if (error) {
            *error = t ? "'" + t->name() + "' has no method '" + std::string(method) + "'"
                       : "the component's type is not registered";
        }
        return false;
    }
    return Invoke(c, *t, *m, arg, error);
}

bool TypeRegistry::Invoke(Component& c, const TypeInfo& type, const MethodInfo& method,
                          const MethodArg& arg, std::string* error) const {
    MethodArg converted;
    if (!ConvertArg(arg, method.arg, converted)) {
        if (error) {
            static const char* const kinds[] = {"no argument", "true or false", "a whole number",
                                                "a number", "a string"};
            *error = "'" + type.name() + "." + method.name + "' takes " +
                     kinds[static_cast<int>(method.arg)];
        }
        return false;
    }
    method.call(c, converted);
    return true;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<const TypeInfo*> TypeRegistry::types() const {
    std::vector<const TypeInfo*> all;
    for (const auto& t : types_) {
        all.push_back(t.get());
    }
    return all;
}

}  // namespace engine
