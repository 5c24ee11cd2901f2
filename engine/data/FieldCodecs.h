#pragma once
// FieldCodecs: how field values are read from JSON and copied between components. Heavy
// (nlohmann/json): include it only from .cpp files, typically the one defining a Reflect.
//
// Notations:
//   bool true/false · int, float, double numbers · std::string "text"
//   glm::vec2/vec3 [x, y(, z)] or {"x":..,"y":..,"z":..}
//   glm::vec4 [x,y,z,w], {"x"..,"w"}; as a colour also "#rrggbb", "#rrggbbaa", [r,g,b] (alpha 1),
//             {"r","g","b","a"}; colours are plain glm::vec4 (r,g,b,a in 0..1)
//   glm::quat Euler degrees [x, y, z] (applied z, x, y) or {"x","y","z","w"}
//   enums     a name registered with TypeRegistry::Enum<E>, or the number
//   std::vector<X>  [x, ...]
//   Ref<GameObject> / Ref<C>  {"ref": "Path/To/Object"} (or just "Path/To/Object"), with
//             optional "component": "TypeName" and "index": n for the n-th of that kind; without
//             "component", the index-th component on the object that is a C. null is empty.
//             Paths are relative to the file's top (template: "" or "." is its root; scene: a
//             path starts with a root's name).
//   Asset<A> = std::shared_ptr<const A>  "Meshes/Box" (Resources path), null or "" is empty
//   ClickList [{"target": <ref>, "component": "Type", "method": "Name", "arg": 1}, ...]
//
// Your own value types:
//   * a record: give it `static void Reflect(engine::StructBuilder<Record>& s)` calling
//     s.Field("speed", &Record::speed)...; it reads from {"speed": 2, ...} (keys optional,
//     unknown keys are problems) and copies member by member (handles re-pointed);
//   * anything else: specialise engine::FieldCodec<X> with
//       static bool Read(const nlohmann::json&, X& out, engine::FieldContext& ctx);  // ctx.Error
//     and optionally static void Copy(X& to, const X& from, const engine::CloneMap&).

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ClickList.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

template <class F>
struct FieldCodec;  // specialise for your own value types (see above)

namespace codec {
// "a string", "an array", ... for messages.
std::string KindOf(const nlohmann::json& j);
// A whole number that an int holds (a larger one would be cut down to some other value).
bool IsInt(const nlohmann::json& j);
bool Expect(bool ok, const nlohmann::json& j, std::string_view what, FieldContext& ctx);
bool ReadFloats(const nlohmann::json& j, float* out, int n, const char* const* keys,
                FieldContext& ctx, std::string_view what);
bool ReadColor(const nlohmann::json& j, glm::vec4& out, FieldContext& ctx);
bool ReadQuat(const nlohmann::json& j, glm::quat& out, FieldContext& ctx);
bool ReadRefSpec(const nlohmann::json& j, RefSpec& out, FieldContext& ctx);
bool ReadMethodArg(const nlohmann::json& j, MethodArg& out, FieldContext& ctx);
bool ReadEnum(const nlohmann::json& j, std::type_index type, std::int64_t& out, FieldContext& ctx);
// The path of an asset field: false (problem recorded) when j is not a string or null;
// an empty path means no asset.
bool ReadAssetPath(const nlohmann::json& j, std::string& path, FieldContext& ctx);
void AssetMissing(const std::string& path, std::type_index type, FieldContext& ctx);

template <class F>
concept HasCopy = requires(F& to, const F& from, const CloneMap& map) {
    FieldCodec<F>::Copy(to, from, map);
};
}  // namespace codec

template <class F>
void CopyValue(F& to, const F& from, const CloneMap& map) {
    if constexpr (codec::HasCopy<F>) {
        FieldCodec<F>::Copy(to, from, map);
    } else {
        to = from;
    }
}

template <class F>
bool ReadValue(const nlohmann::json& j, F& out, FieldContext& ctx) {
    return FieldCodec<F>::Read(j, out, ctx);
}

// --- records ------------------------------------------------------------------------------------

template <class S>
class StructBuilder {
public:
    struct Member {
        std::string name;
        std::function<bool(S&, const nlohmann::json&, FieldContext&)> read;
        std::function<void(S&, const S&, const CloneMap&)> copy;
    };

    template <class F, class C>
    StructBuilder& Field(std::string name, F C::*member) {
        static_assert(!std::is_function_v<F>, "Field takes a data member");
        members.push_back(Member{std::move(name),
                                 [member](S& s, const nlohmann::json& j, FieldContext& ctx) {
                                     return ReadValue(j, s.*member, ctx);
                                 },
                                 [member](S& to, const S& from, const CloneMap& map) {
                                     CopyValue(to.*member, from.*member, map);
                                 }});
        return *this;
    }

    std::vector<Member> members;
};

template <class S>
requires requires(StructBuilder<S>& b) {
    S::Reflect(b);
}
struct FieldCodec<S> {
    static const StructBuilder<S>& Shape() {
        static const StructBuilder<S> shape = [] {
            StructBuilder<S> b;
            S::Reflect(b);
            return b;
        }();
        return shape;
    }
    static std::span<const std::string_view> Names() {
        static const std::vector<std::string_view> names = [] {
            std::vector<std::string_view> out;
            for (const auto& m : Shape().members) {
                out.push_back(m.name);
            }
            return out;
        }();
        return names;
    }
    static bool Read(const nlohmann::json& j, S& out, FieldContext& ctx) {
        if (!codec::Expect(j.is_object(), j, "an object", ctx)) {
            return false;
        }
        S value = out;
        bool ok = true;
        for (const auto& entry : j.items()) {
            const std::string& key = entry.key();  // a name, not a binding: lambdas capture it
            const auto& item = entry.value();
            const auto& members = Shape().members;
            auto it = std::find_if(members.begin(), members.end(),
                                   [&wanted = key](const auto& m) { return m.name == wanted; });
            if (it == members.end()) {
                ctx.UnknownKey(key, Names());
                ok = false;
                continue;
            }
            FieldContext::Part part(ctx, "." + key);
            if (!it->read(value, item, ctx)) {
                ok = false;
            }
        }
        if (ok) {
            out = std::move(value);
        }
        return ok;
    }
    static void Copy(S& to, const S& from, const CloneMap& map) {
        for (const auto& m : Shape().members) {
            m.copy(to, from, map);
        }
    }
};

// --- plain values -------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& j, bool& out, FieldContext& ctx) {
        if (!codec::Expect(j.is_boolean(), j, "true or false", ctx)) {
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

template <>
struct FieldCodec<int> {
    static bool Read(const nlohmann::json& j, int& out, FieldContext& ctx) {
        if (!codec::Expect(j.is_number(), j, "a whole number", ctx)) {
            return false;
        }
        const double v = j.get<double>();
        if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max()) {
            ctx.Error("expected a whole number, not " + j.dump());
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
};

template <>
struct FieldCodec<float> {
    static bool Read(const nlohmann::json& j, float& out, FieldContext& ctx) {
        if (!codec::Expect(j.is_number(), j, "a number", ctx)) {
            return false;
        }
        out = j.get<float>();
        return true;
    }
};

template <>
struct FieldCodec<double> {
    static bool Read(const nlohmann::json& j, double& out, FieldContext& ctx) {
        if (!codec::Expect(j.is_number(), j, "a number", ctx)) {
            return false;
        }
        out = j.get<double>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out, FieldContext& ctx) {
        if (!codec::Expect(j.is_string(), j, "a string", ctx)) {
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

template <>
struct FieldCodec<glm::vec2> {
    static bool Read(const nlohmann::json& j, glm::vec2& out, FieldContext& ctx) {
        static const char* const keys[] = {"x", "y"};
        return codec::ReadFloats(j, &out.x, 2, keys, ctx, "[x, y]");
    }
};

template <>
struct FieldCodec<glm::vec3> {
    static bool Read(const nlohmann::json& j, glm::vec3& out, FieldContext& ctx) {
        static const char* const keys[] = {"x", "y", "z"};
        return codec::ReadFloats(j, &out.x, 3, keys, ctx, "[x, y, z]");
    }
};

template <>
struct FieldCodec<glm::vec4> {
    static bool Read(const nlohmann::json& j, glm::vec4& out, FieldContext& ctx) {
        return codec::ReadColor(j, out, ctx);
    }
};

template <>
struct FieldCodec<glm::quat> {
    static bool Read(const nlohmann::json& j, glm::quat& out, FieldContext& ctx) {
        return codec::ReadQuat(j, out, ctx);
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static bool Read(const nlohmann::json& j, E& out, FieldContext& ctx) {
        std::int64_t v = 0;
        if (!codec::ReadEnum(j, typeid(E), v, ctx)) {
            return false;
        }
        out = static_cast<E>(v);
        return true;
    }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static bool Read(const nlohmann::json& j, std::vector<X>& out, FieldContext& ctx) {
        if (!codec::Expect(j.is_array(), j, "a list [...]", ctx)) {
            return false;
        }
        std::vector<X> values(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldContext::Part part(ctx, i);
            ok = FieldCodec<X>::Read(j[i], values[i], ctx) && ok;
        }
        if (ok) {
            out = std::move(values);
        }
        return ok;
    }
    static void Copy(std::vector<X>& to, const std::vector<X>& from, const CloneMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            CopyValue(to[i], from[i], map);
        }
    }
};

// --- handles and assets -------------------------------------------------------------------------

template <class C>
struct FieldCodec<Ref<C>> {
    static bool Accept(const Component& c) {
        if constexpr (std::is_same_v<C, Component>) {
            return true;  // any component; the cast would only compare a reference to null
        } else {
            return dynamic_cast<const C*>(&c) != nullptr;
        }
    }

    static bool Read(const nlohmann::json& j, Ref<C>& out, FieldContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        RefSpec spec;
        if (!codec::ReadRefSpec(j, spec, ctx)) {
            return false;
        }
        if constexpr (std::is_same_v<C, GameObject>) {
            GameObject* go = nullptr;
            if (!ctx.ResolveObject(spec, go)) {
                return false;
            }
            out = go;
        } else {
            static_assert(std::is_base_of_v<Component, C>, "Ref fields name objects or components");
            Component* c = nullptr;
            if (!ctx.ResolveComponent(spec, &Accept, c)) {
                return false;
            }
            out = dynamic_cast<C*>(c);
        }
        return true;
    }
    static void Copy(Ref<C>& to, const Ref<C>& from, const CloneMap& map) { to = map.Map(from); }
};

template <class A>
struct FieldCodec<std::shared_ptr<const A>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<const A>& out, FieldContext& ctx) {
        std::string path;
        if (!codec::ReadAssetPath(j, path, ctx)) {
            return false;
        }
        if (path.empty()) {
            out = nullptr;
            return true;
        }
        std::shared_ptr<const A> asset = Resources::Load<A>(path);
        if (!asset) {
            codec::AssetMissing(path, typeid(A), ctx);
            return false;
        }
        ctx.Keep(asset);
        out = std::move(asset);
        return true;
    }
};

template <>
struct FieldCodec<ClickList> {
    static bool Read(const nlohmann::json& j, ClickList& out, FieldContext& ctx);
    static void Copy(ClickList& to, const ClickList& from, const CloneMap& map);
};

// --- TypeBuilder members ------------------------------------------------------------------------

namespace codec {
template <class Sig>
struct MethodSig;
template <class R>
struct MethodSig<R()> {
    using Arg = void;
};
template <class R>
struct MethodSig<R() const> {
    using Arg = void;
};
template <class R>
struct MethodSig<R() noexcept> {
    using Arg = void;
};
template <class R, class A>
struct MethodSig<R(A)> {
    using Arg = std::remove_cvref_t<A>;
};
template <class R, class A>
struct MethodSig<R(A) const> {
    using Arg = std::remove_cvref_t<A>;
};
template <class R, class A>
struct MethodSig<R(A) noexcept> {
    using Arg = std::remove_cvref_t<A>;
};

template <class A>
constexpr ArgKind KindOfArg() {
    if constexpr (std::is_void_v<A>) {
        return ArgKind::None;
    } else if constexpr (std::is_same_v<A, bool>) {
        return ArgKind::Bool;
    } else if constexpr (std::is_same_v<A, int>) {
        return ArgKind::Int;
    } else if constexpr (std::is_same_v<A, float>) {
        return ArgKind::Float;
    } else {
        static_assert(std::is_same_v<A, std::string>,
                      "a method called by name takes nothing, bool, int, float or std::string");
        return ArgKind::String;
    }
}
}  // namespace codec

template <class T>
template <class F, class C>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, F C::*member) {
    static_assert(!std::is_function_v<F>, "Field takes a data member; use Property or Method");
    static_assert(std::is_base_of_v<C, T>, "the member belongs to this type or a base");
    FieldInfo f;
    f.name = std::move(name);
    f.valueType = typeid(F);
    f.read = [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
        F& slot = static_cast<T&>(c).*member;
        F value = slot;
        if (!FieldCodec<F>::Read(j, value, ctx)) {
            return false;
        }
        slot = std::move(value);
        return true;
    };
    f.check = [](const nlohmann::json& j, FieldContext& ctx) {
        F scratch{};
        return FieldCodec<F>::Read(j, scratch, ctx);
    };
    f.copy = [member](Component& to, const Component& from, const CloneMap& map) {
        CopyValue(static_cast<T&>(to).*member, static_cast<const T&>(from).*member, map);
    };
    f.getRaw = [member](const Component& c, void* out) {
        *static_cast<F*>(out) = static_cast<const T&>(c).*member;
    };
    f.setRaw = [member](Component& c, const void* in) {
        static_cast<T&>(c).*member = *static_cast<const F*>(in);
    };
    info_.AddField(std::move(f));
    return *this;
}

template <class T>
template <class G, class S, class C1, class C2>
TypeBuilder<T>& TypeBuilder<T>::Property(std::string name, G (C1::*get)() const,
                                         void (C2::*set)(S)) {
    using V = std::remove_cvref_t<S>;
    static_assert(std::is_same_v<V, std::remove_cvref_t<G>>, "getter and setter types differ");
    static_assert(std::is_base_of_v<C1, T> && std::is_base_of_v<C2, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.valueType = typeid(V);
    f.read = [get, set](Component& c, const nlohmann::json& j, FieldContext& ctx) {
        T& self = static_cast<T&>(c);
        V value = (self.*get)();
        if (!FieldCodec<V>::Read(j, value, ctx)) {
            return false;
        }
        (self.*set)(std::move(value));
        return true;
    };
    f.check = [](const nlohmann::json& j, FieldContext& ctx) {
        V scratch{};
        return FieldCodec<V>::Read(j, scratch, ctx);
    };
    f.copy = [get, set](Component& to, const Component& from, const CloneMap& map) {
        V value = (static_cast<T&>(to).*get)();
        CopyValue(value, V((static_cast<const T&>(from).*get)()), map);
        (static_cast<T&>(to).*set)(std::move(value));
    };
    f.getRaw = [get](const Component& c, void* out) {
        *static_cast<V*>(out) = (static_cast<const T&>(c).*get)();
    };
    f.setRaw = [set](Component& c, const void* in) {
        (static_cast<T&>(c).*set)(*static_cast<const V*>(in));
    };
    info_.AddField(std::move(f));
    return *this;
}

template <class T>
template <class Sig, class C>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, Sig C::*method) {
    static_assert(std::is_function_v<Sig>, "Method takes a member function");
    static_assert(std::is_base_of_v<C, T>, "the method belongs to this type or a base");
    using A = typename codec::MethodSig<Sig>::Arg;
    MethodInfo m;
    m.name = std::move(name);
    m.arg = codec::KindOfArg<A>();
    m.call = [method](Component& c, const MethodArg& arg) {
        if constexpr (std::is_void_v<A>) {
            (void)arg;
            (static_cast<T&>(c).*method)();
        } else {
            (static_cast<T&>(c).*method)(std::get<A>(arg));
        }
    };
    info_.AddMethod(std::move(m));
    return *this;
}

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base names a base class");
    info_.AddBase(typeid(B));
    TypeBuilder<B> base(info_);
    B::Reflect(base);
    return *this;
}

}  // namespace engine
