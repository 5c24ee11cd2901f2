#pragma once
// TypeBuilder<T>: what a component's static Reflect(TypeBuilder<T>&) uses to describe itself.
//
//   void Rigidbody::Reflect(engine::TypeBuilder<Rigidbody>& type) {   // in a .cpp that includes
//       type.Field("mass", &Rigidbody::mass_)                         // engine/data/FieldCodecs.h
//           .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::isKinematic)
//           .Method("WakeUp", &Rigidbody::WakeUp)
//           .Base<Collider>();          // the fields and methods of a base with its own Reflect
//   }
//
// Field:    a data member (private ones too: Reflect is a member). Any type with a FieldCodec.
// Property: a getter `F name() const` (or `const F& name() const`) and a setter `void name(F)` or
//           `void name(const F&)`; a same-name overloaded pair resolves by itself. When the setter
//           has several overloads, name the getter's and setter's types:
//           type.Property<float, float>("speed", &T::speed, &T::speed).
// Required: marks the field or property just described as one the component cannot work
//           without: type.Field("EventManager", &T::EventManager).Required(). A file that leaves
//           it out (or sets it to null) is a load problem naming file, object and field.
// Method:   `void M()` or `void M(A)` with A one of bool, int, float, std::string (by value or
//           const&); a return value is ignored. For an overloaded name, give the signature:
//           type.Method<void(int)>("Jump", &T::Jump).
//
// The member definitions live in FieldCodecs.h, which only .cpp files include.

#include <string>
#include <type_traits>

#include "engine/data/TypeInfo.h"

namespace engine {

class TypeRegistry;
template <class S>
class StructBuilder;

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class C>
    TypeBuilder& Field(std::string name, F C::*member);

    template <class G, class S, class C1, class C2>
    TypeBuilder& Property(std::string name, G (C1::*get)() const, void (C2::*set)(S));

    template <class Sig, class C>
    TypeBuilder& Method(std::string name, Sig C::*method);

    TypeBuilder& Required() {
        info_.RequireLastField();
        return *this;
    }

    // Runs B::Reflect into this type (B a base of T); B need not be registered itself.
    template <class B>
    TypeBuilder& Base();

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

}  // namespace engine
