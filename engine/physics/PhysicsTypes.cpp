#include "engine/physics/PhysicsTypes.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Every physics Reflect lives here, so the heavy codec header is compiled once.

namespace engine {

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Property("center", &Collider::center, &Collider::center)
        .Property("isTrigger", &Collider::isTrigger, &Collider::isTrigger);
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Property("size", &BoxCollider::size, &BoxCollider::size);
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Property("radius", &SphereCollider::radius, &SphereCollider::radius);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::radius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::height)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::direction);
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    type.Property("mass", &Rigidbody::mass, &Rigidbody::mass)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::isKinematic)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::useGravity)
        .Property("drag", &Rigidbody::drag, &Rigidbody::drag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::angularDrag)
        .Property("velocity", &Rigidbody::velocity, &Rigidbody::velocity)
        .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::angularVelocity)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep);
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
    PhysicsSettings::Active();  // names the layers before any file refers to them
    registry.Enum<ForceMode>({{"Force", ForceMode::Force},
                              {"Acceleration", ForceMode::Acceleration},
                              {"Impulse", ForceMode::Impulse},
                              {"VelocityChange", ForceMode::VelocityChange}});
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
}

}  // namespace engine
